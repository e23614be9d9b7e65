// A UserInteraction for benchmarks: nobody answers, every question gets OK, nothing is shown.
#pragma once

#include <optional>
#include <string>

#include "core/commands/user_interaction.h"

namespace tunarium::bench {

class QuietInteraction : public commands::UserInteraction {
public:
    commands::Answer ask(commands::MessageKind, commands::Buttons, std::string_view) override {
        return commands::Answer::Ok;
    }
    std::optional<std::string> chooseOpenFile(const commands::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const commands::FileDialogOptions&) override {
        return std::nullopt;
    }
};

}  // namespace tunarium::bench
