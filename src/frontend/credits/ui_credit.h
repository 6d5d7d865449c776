#pragma once

#include "frontend/windows/ui_window_pop_up.h"

enum class TargetStore { First, Second };

/// The app store that this build is for: the CMake setting `TULVARIN_STORE`.
TargetStore BuiltTargetStore();

/// The credits window, and its links. An empty link opens nothing, and its store's button is not shown.
class UICredit : public Component {
public:
    Handle<UIWindowPopUp> creditWindow;
    Handle<UIWindowPopUp> settingWindow;
    std::string instaURL;
    std::string telegramURL;
    std::string rubicaURL;
    std::string baleURL;
    std::string eitaURL;
    std::string firstStoreURL;
    std::string secondStoreURL;
    Handle<Node> firstStoreButton;  // optional, like the other
    Handle<Node> secondStoreButton;
    TargetStore targetStore = BuiltTargetStore();

    /// In place of the settings window.
    void OpenCredit() const;

    void OpenInsta() const { Open(instaURL); }
    void OpenTelegram() const { Open(telegramURL); }
    void OpenRubica() const { Open(rubicaURL); }
    void OpenBale() const { Open(baleURL); }
    void OpenEita() const { Open(eitaURL); }
    void OpenFirstStore() const { Open(firstStoreURL); }
    void OpenSecondStore() const { Open(secondStoreURL); }

private:
    static void Open(const std::string& url);
    void SetStoreButton() const;
};
