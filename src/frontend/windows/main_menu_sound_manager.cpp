/*
 * Runs a playlist track by track and passes button sounds on to the current manager. `PlayFrom`
 * picks and starts a clip, and `OnFrame` calls it again once that clip has stopped.
 */
#include "frontend/windows/main_menu_sound_manager.h"

#include "engine/scene/world.h"
#include "frontend/boot/ui_loading_keep_object.h"

void MainMenuSoundManager::KeepMusicDuringLoading() {
    if (!musicAS || !UILoadingKeepObject::Instance) return;
    // A looping clip does not end by itself, so `OnFrame` stops moving on to the next track.
    musicAS->loop = true;
    UILoadingKeepObject::Instance->AddKeepObject(musicAS->GetNode());
}

void MainMenuSoundManager::OnFirstFrame() {
    if (HasPlaylist()) PlayFrom(Rng().Index(musics.size()));
}

void MainMenuSoundManager::OnFrame() {
    if (HasPlaylist() && musicAS->clip && !musicAS->IsPlaying()) PlayFrom(musicIndex + 1);
}

void MainMenuSoundManager::PlayFrom(std::size_t first) {
    musicAS->clip = nullptr;
    for (std::size_t skipped = 0; skipped < musics.size() && !musicAS->clip; ++skipped) {
        // Wraps round and passes over empty slots: with four tracks and `first` at 4, it tries 0,
        // 1, 2 and 3.
        musicIndex = (first + skipped) % musics.size();
        musicAS->clip = musics[musicIndex];
    }
    if (!musicAS->clip) return;
    musicAS->loop = false;
    musicAS->Play();
}

void PlayMenuSound(void (MainMenuSoundManager::*play)()) {
    if (MainMenuSoundManager* sounds = MainMenuSoundManager::Instance.Get()) (sounds->*play)();
}

void PlayErrorEffect(const BoolSO* isVibrate, const HapticPattern& pattern) {
    PlayMenuSound(&MainMenuSoundManager::PlayErrorClickButtonSound);
    Vibrate(isVibrate, pattern);
}
