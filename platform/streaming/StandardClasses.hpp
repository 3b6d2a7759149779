#pragma once
// Published properties of the platform's own classes: components, controls,
// forms, the timer and the pen, brush and font sub-objects.

namespace streaming {

// Registers them once; later calls do nothing.
void RegisterCoreClasses();

}  // namespace streaming
