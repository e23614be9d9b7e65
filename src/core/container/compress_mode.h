// The container's compression modes: LZRW1/KH (Fast), LZH (Good), or chosen by sampling (Auto).
#pragma once

namespace tunarium::container {

enum class TCompressMode { Good, Fast, Auto };

}  // namespace tunarium::container
