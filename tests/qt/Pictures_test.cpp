// A hosted form shows exactly the headless runner's picture.

#include <gtest/gtest.h>

#include <QApplication>

#include <sstream>

#include "HostedPanels.hpp"
#include "QtPanelSupport.hpp"
#include "demo/frmMain.hpp"

TEST(QtPictures, EveryDocsPanelIsTheHeadlessPicture) {
    ExpectEveryDocsPanelHeadless([](const std::string& Dfm) {
        std::ostringstream events;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, events));
        EXPECT_EQ(shown.Panel->size(), QSize(shown.Panel->Form()->ClientWidth(), shown.Panel->Form()->ClientHeight()));
        return Grab(shown.Panel);
    });
}

TEST(QtPictures, EveryPageOfTheDemoIsTheHeadlessPicture) {
    TfmMain* form = NewDemoForm();
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        ExpectEveryDemoPageHeadless(form, [&] {
            // The change from code is painted on Qt's loop.
            QCoreApplication::processEvents();
            return Grab(shown.Panel);
        });
    }
    delete form;
}
