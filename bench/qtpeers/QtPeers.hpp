// The Qt 5 and Qwt widgets that qtpeers_bench compares the controls with.
// Only standard C++ crosses this header: the Qt side is built on its own,
// in the language version Qwt's headers accept.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace qtpeers {

// One whole paint of a widget (its background and face) into an image of
// its size, without antialiasing, on Qt's offscreen platform.
using TPaint = std::function<void()>;

// Starts the application, offscreen and in the Fusion style; it ends when
// the last copy of what this gives goes, after every widget.
std::shared_ptr<void> Start();

// Four curves of Samples each over a 0..100 scale, as the analog graph shows.
TPaint Plot(int Width, int Height, int Samples);
TPaint Thermo(int Width, int Height, double Value);
TPaint Knob(int Size, double Value);
TPaint Dial(int Size, int Value);
TPaint SliderGauge(int Width, int Height, double Value);
TPaint VerticalSlider(int Width, int Height, int Value);
// Digits cells showing Text, in the flat or the filled segment style.
TPaint Lcd(int Width, int Height, int Digits, const std::string& Text, bool Filled);

// Reads a file of lines of numbers separated by ';' line by line into one
// vector; gives how many numbers it read.
std::size_t ReadNumbers(const std::string& FileName);

}  // namespace qtpeers
