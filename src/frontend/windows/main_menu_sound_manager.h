#pragma once

#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"

/// A scene's button sounds and, in the menu, its playlist.
class MainMenuSoundManager : public Component {
public:
    /// The one that woke last; may be unset.
    static inline Handle<MainMenuSoundManager> Instance;

    SoundSetting clickSound;
    SoundSetting errorClickSound;
    SoundSetting closeSound;
    SoundSetting buySound;
    Handle<AudioSource> musicAS;  // optional; on a node of its own, which may outlive the scene
    AudioClips musics;            // played in order from a random one

    void PlayClickButtonSound() { clickSound.Play(*this); }
    void PlayErrorClickButtonSound() { errorClickSound.Play(*this); }
    void PlayCloseButtonSound() { closeSound.Play(*this); }
    void PlayBuyButtonSound() { buySound.Play(*this); }

    /// The current track loops on until the loading overlay closes.
    void KeepMusicDuringLoading();

protected:
    void OnWake() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool HasPlaylist() const { return musicAS && !musics.empty(); }
    void PlayFrom(std::size_t first);

    std::size_t musicIndex = 0;
};

/// Plays a button sound if the scene has any: `PlayMenuSound(&MainMenuSoundManager::PlayCloseButtonSound)`.
void PlayMenuSound(void (MainMenuSoundManager::*play)());

/// Tells the player that a tap was refused.
void PlayErrorEffect(const BoolSO* isVibrate, const HapticPattern& pattern);
