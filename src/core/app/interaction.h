// What every long command needs of the user interface: message boxes, file dialogs and the
// signs of progress. Feature dialogs add their own small interfaces in their folders.
#pragma once

#include "core/app/file_choice.h"
#include "core/app/message_boxes.h"
#include "core/app/progress_display.h"

namespace tunarium::app {

class Interaction : public MessageBoxes, public FileChoice, public ProgressDisplay {};

}  // namespace tunarium::app
