// A hosted form shows exactly the headless runner's picture.

#include <gtest/gtest.h>

#include <QApplication>

#include <sstream>

#include "DemoPages.hpp"
#include "HostedPanels.hpp"
#include "QtPanelSupport.hpp"
#include "TestSupport.hpp"

TEST(QtPictures, EveryDocsPanelIsTheHeadlessPicture) {
    const std::vector<std::string> panels = DocsPanels();
    ASSERT_FALSE(panels.empty());
    for (const std::string& dfm : panels) {
        SCOPED_TRACE(dfm);
        std::ostringstream events;
        const TPanelWindow shown = ShowPanel(WatchedPanel(dfm, events));
        EXPECT_EQ(shown.Panel->size(), QSize(shown.Panel->Form()->ClientWidth(), shown.Panel->Form()->ClientHeight()));
        EXPECT_TRUE(SamePixels(*Grab(shown.Panel), *HeadlessPanelShot(dfm)));
    }
}

TEST(QtPictures, EveryPageOfTheDemoIsTheHeadlessPicture) {
    TfmMain* form = NewDemoForm();
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        // The change from code is painted on Qt's loop.
        ExpectPagesAsHeadless(form, [&] {
            QCoreApplication::processEvents();
            return Grab(shown.Panel);
        });
    }
    delete form;
}
