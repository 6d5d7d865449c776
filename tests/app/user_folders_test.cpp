/*
 * Checks how the user's data folder is picked from HOME and an XDG variable, and that a second
 * lock on a folder fails while the first is alive. A scope guard rewrites the process environment
 * for each row of a table and puts it back afterwards, so no row sees the values of the one
 * before.
 */
#include "app/user_folders.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/core/log.h"

namespace {

/// Sets the variables for the test's time only. A null value unsets one.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name);
            // Copied into a string, as the pointer from getenv may go stale once setenv changes
            // the variable.
            saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Set(name, value);
        }
    }
    ~Environment() {
        // Runs first to last, so each name may be given only once: a repeated one would end on its
        // in-between value.
        for (const auto& [name, value] : saved) Set(name.c_str(), value ? value->c_str() : nullptr);
    }
    // A copy would restore the variables a second time.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(UserFoldersTest, OnlyAbsoluteFoldersServeAndXdgOnesNeedNoHome) {
    struct Case {
        const char* home;
        const char* data;
        const char* expected;  // null: there is nowhere to save
    };
    const Case cases[] = {
        {nullptr, "/x/data", "/x/data/tulvarin"},
        {"/home/p", "/x/data", "/x/data/tulvarin"},
        {"/home/p", nullptr, "/home/p/.local/share/tulvarin"},
        {"/home/p", "", "/home/p/.local/share/tulvarin"},
        {"/home/p", "data", "/home/p/.local/share/tulvarin"},
        {"home", "data", nullptr},
        {"home", nullptr, nullptr},
        {"", nullptr, nullptr},
        {nullptr, "data", nullptr},
    };
    for (const Case& test : cases) {
        // Must outlive both calls to UserFolder below; the end of each pass restores the
        // environment.
        const Environment environment{{"HOME", test.home}, {"XDG_DATA_HOME", test.data}};
        const std::string name = fmt::format("HOME={} XDG_DATA_HOME={}", test.home ? test.home : "(unset)",
                                             test.data ? test.data : "(unset)");
        if (test.expected) {
            EXPECT_EQ(UserFolder("XDG_DATA_HOME", ".local/share"), test.expected) << name;
        } else {
            EXPECT_THROW(UserFolder("XDG_DATA_HOME", ".local/share"), FatalError) << name;
        }
    }
}

TEST(UserFoldersTest, OneRunAtATimeHoldsTheDataFolder) {
    TemporaryFolder folder;
    const std::string data = folder / "tulvarin";
    {
        const DataFolderLock first(data);
        EXPECT_THROW(DataFolderLock second(data), FatalError);
        const DataFolderLock elsewhere(folder / "other");
    }
    // Succeeds only if leaving the block above released the folder.
    const DataFolderLock again(data);
}

}  // namespace
