#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/clsPrintDocument.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using testing::ElementsAre;

namespace {

/// The text width is 8640 twips, which is 576 pixels.
class FormPrinting : public testing::Test {
protected:
    FormPrinting()
    {
        window.setObjectName("frmSample");
        window.resize(400, 300);
        add<QLineEdit>(window, "txtNote", {0, 0, 200, 20}, "a <b>");
        add<QLineEdit>(window, "txtNotes", {0, 30, 200, 20}, "more");
        add<QCheckBox>(window, "chkDone", {0, 60, 200, 20}, "&Done").setChecked(true);
        add<QListWidget>(window, "lstTags", {0, 90, 200, 40}).addItems({"red", "blue"});
        auto& frame = add<QWidget>(window, "fraSize", {100, 150, 300, 100});
        add<QRadioButton>(frame, "optLarge", {20, 30, 150, 20}, "Large").setChecked(true);
        add<QRadioButton>(frame, "optSmall", {20, 0, 100, 20}, "Small");
        add<QLabel>(frame, "lblInner", {20, 60, 100, 20}, "inner");
    }

    template <typename Widget, typename... Arguments>
    Widget& add(QWidget& parent, const QString& name, const QRect& place, Arguments... arguments)
    {
        auto* widget = named<Widget>(name, arguments..., &parent);
        widget->setGeometry(place);
        return *widget;
    }

    const clsTextItem& item(const QString& key) { return document.TextItem().Item(key); }

    QStringList printed()
    {
        document.PrintDoc(1, document.Pages());
        return printers.office().lines();
    }

    TestPrinters printers;
    QWidget window;
    clsPrintDocument document;
};

} // namespace

TEST_F(FormPrinting, PrintsEachControlAtItsPlace)
{
    document.FormPrint(window, {.align = FormAlign::Centre, .inputBorder = true, .topOffset = 100});
    EXPECT_THAT(printed(), ElementsAre("a <b>", "more", "☑ Done", "red", "blue", "Large", "inner"));
    EXPECT_EQ(item("lblInner").IndentLeft(), (88 + 120) * 15);
    EXPECT_EQ(item("fraSizeOpt:").Top(), 100 + 150 * 15) << "where the first option is";
    EXPECT_TRUE(item("txtNote").ShowBorder());
    EXPECT_FALSE(item("lblInner").ShowBorder());
}

TEST_F(FormPrinting, ScalesAWideFormWithItsContainers)
{
    window.resize(1152, 300);
    EXPECT_EQ(document.FormPrint(window).align, FormAlign::Scaled);
    EXPECT_EQ(item("lblInner").IndentLeft(), 60 * 15);
    EXPECT_EQ(item("lblInner").IndentRight(), 8640 - 110 * 15);
}

TEST_F(FormPrinting, LeavesOutWholeNamesAndTheirContents)
{
    EXPECT_EQ(document.FormPrint(window, {.excludeList = "*txtNotes*lstTags*fraSize"}).excludeList,
              "*txtNotes*lstTags*fraSize*optLarge*optSmall*lblInner");
    EXPECT_THAT(printed(), ElementsAre("a <b>", "☑ Done"));

    document.FormPrint(window, {.container = &child(window, "fraSize")});
    EXPECT_THAT(printed(), ElementsAre("Large", "inner"));
    EXPECT_EQ(item("lblInner").Top(), 60 * 15);
}

TEST_F(FormPrinting, UpdatesTextsAndMakesRoomForThem)
{
    EXPECT_EQ(errorOf([&] { document.FormPrint_Update(window); }).number(), -2147191506);
    document.FormPrint(window, {.autoHeight = true, .excludeList = "*lstTags"});
    EXPECT_EQ(errorOf([&] { document.FormPrint_Update(QWidget()); }).number(), -2147191505);

    const QString word(14, 'm');
    child<QLineEdit>(window, "txtNote").setText(word + " " + word + " " + word);
    click(window, "optSmall");
    click(window, "chkDone");
    document.FormPrint_Update(window);
    EXPECT_THAT(printed(), ElementsAre(word, word, word, "more", "☐ Done", "Small", "inner"));
    EXPECT_EQ(item("txtNotes").twips().topShift, item("txtNote").Height() - 20 * 15);
}
