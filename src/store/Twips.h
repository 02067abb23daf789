#pragma once

namespace jinlv {

// Screen and page measures are kept in twips (1/1440 inch) as the system's layouts give them; on screen one
// pixel is 15 twips (96 dots per inch).
constexpr int kTwipsPerPixel = 15;

}  // namespace jinlv
