#pragma once

#include "engine/ui/label.h"

/// Shows each tip once, in order and across runs, and after that random ones.
class LoadingTextLoader : public Component {
public:
    static constexpr const char* NextTextIndexKey = "LoadingTextLoader.NextTextIndex";

    Handle<Label> text;
    std::vector<std::string> loadingTexts;

    void ShowNewText();
};
