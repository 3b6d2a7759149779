#pragma once
// The text of frmMain.dfm, built into the program.
extern const char* const kFrmMainResource;
