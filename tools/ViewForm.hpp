#pragma once
// formview's form: a plain TForm read from the resource named on the
// command line, every event binding printing "event HANDLER SENDER". It can
// read its file again: a good resource replaces the panel in place (the
// same form, so its window keeps its place and scale), a bad one keeps the
// last good panel and shows the error in a bar across the top. A setup
// script's set and call lines run on each panel read (after its OnCreate),
// a graph's samples loaded from a data file, say.

#include <iosfwd>
#include <vector>

#include "platform/Forms.hpp"

class TErrorBar;

class TViewForm : public TForm {
public:
    // Keeping: a bad resource at the start gives an empty form showing the
    // error (a watched file may be saved right later); otherwise it raises.
    // Errors are also written to Errors.
    // Setup: the setup script ("" for none).
    TViewForm(TComponent* AOwner, const String& FileName, bool Keeping, std::ostream& Errors,
              const String& Setup = "");
    String ClassName() const override { return "TForm"; }
    // Fires OnCreate, then runs the setup on a panel that was read.
    void AfterConstruction() override;

    // Reads the file again; the panel fires OnCreate and is set up as when it started.
    void Reload();
    const String& FileName() const { return FFileName; }
    // The files the last setup asked to load, whether they could be read or not.
    const std::vector<String>& DataFiles() const { return FDataFiles; }
    // The error shown on the form ("" while the panel is good).
    String ShownError() const;

private:
    // Reads Text into Form, this one or a trial (raises EReadError for a
    // bad resource); only this one's events print.
    void ReadInto(TForm* Form, const String& Text) const;
    void Replace(const String& Text);
    void ShowError(const String& Message);

    String FFileName;
    String FSetup;
    bool FRaising;  // a bad setup raises: at the start of a panel that is not kept
    std::vector<String> FDataFiles;
    std::ostream& FErrors;
    TErrorBar* FBar = nullptr;  // its parent, the form, deletes it
};

// The component of the panel a click at (X, Y) of Form lands on (the form
// itself where no control of the panel lies there), disabled ones included.
TComponent* ComponentAt(TCustomForm* Form, int X, int Y);
