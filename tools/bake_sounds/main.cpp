// Synthesises every sound of the game into a folder. The build runs it whenever a recipe or the kit has changed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>

#include "content/synthesis/recipe.h"
#include "engine/audio/wav_header.h"

namespace {

// Bakes each recipe into a WAV file named after it, one asynchronous job per recipe, with the job
// writing its own file through WriteWav. A failed write throws, travels through the job's future
// and makes the program return 1.
void WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<std::int16_t>& samples) {
    const WavHeader header = WavHeader::For(static_cast<std::uint32_t>(sampleRate), samples.size());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    if (!file.flush()) throw std::runtime_error("Cannot write " + path.string() + ".");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Usage: tulvarin-bake-sounds FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    const auto bake = [&](Recipe recipe) {
        WriteWav(folder / (std::string(recipe.name) + ".wav"), recipe.sampleRate, recipe.Bake());
    };
    std::vector<std::future<void>> jobs;
    for (const Recipe& recipe : AllRecipes()) jobs.push_back(std::async(std::launch::async, bake, recipe));
    // Rethrows what a job threw. The futures not yet read still wait for their jobs when the
    // vector is destroyed, which happens before the handler below prints the error.
    for (std::future<void>& job : jobs) job.get();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
