#pragma once
// Registers every class a form resource may name: the platform's standard
// classes and every control of the library. Idempotent.
void RegisterGlowpanelClasses();
