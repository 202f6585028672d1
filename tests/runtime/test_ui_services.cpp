#include <gtest/gtest.h>

#include "runtime/UiServices.h"

using namespace vb;

TEST(UiServices, DefaultButtonOfEachBox) {
    const struct {
        int flags;
        int button;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbOKOnly | vbCritical, vbOK},
        {vbOKOnly | vbDefaultButton2, vbOK},
        {vbOKCancel, vbOK},
        {vbOKCancel | vbDefaultButton2, vbCancel},
        {vbYesNo | vbQuestion, vbYes},
        {vbYesNo | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbDefaultButton3, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton2, vbRetry},
        {vbRetryCancel | vbDefaultButton2, vbCancel},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultButton(c.flags), c.button) << c.flags;
}

TEST(UiServices, HeadlessServicesAnswerTheDefaultButton) {
    EXPECT_EQ(Ui().MsgBox("Texto", vbYesNo | vbDefaultButton2, "Título"), vbNo);
    EXPECT_EQ(Ui().ChooseSaveFile("t", "Excel (*.xls)|*.xls", "a.xls"), QString());
}

TEST(UiServices, RecordingUiAnswersFromItsQueuesAndRecords) {
    UiServices* before = &Ui();
    {
        ScopedRecordingUi ui;
        EXPECT_EQ(&Ui(), &ui);
        ui.buttons = {vbCancel};
        ui.fileNames = {"/tmp/a.xls"};
        ui.openSucceeds = false;
        EXPECT_EQ(Ui().MsgBox("primeira", vbOKCancel, "Informação"), vbCancel);
        EXPECT_EQ(Ui().MsgBox("segunda", vbOKCancel | vbDefaultButton2, ""), vbCancel);
        EXPECT_EQ(Ui().MsgBox("terceira", vbYesNo, ""), vbYes);
        EXPECT_EQ(Ui().ChooseSaveFile("t", "Excel (*.xls)|*.xls", ""), "/tmp/a.xls");
        EXPECT_EQ(Ui().ChooseSaveFile("t", "PDF (*.pdf)|*.pdf", ""), QString());
        EXPECT_FALSE(Ui().OpenDocument("/tmp/a.xls"));
        Ui().DoEvents();
        Ui().SetMousePointer(MousePointer::Hourglass);
        Ui().SendKeys("{TAB}");
        ASSERT_EQ(ui.boxes.size(), 3u);
        EXPECT_EQ(ui.boxes[0].text, "primeira");
        EXPECT_EQ(ui.boxes[0].title, "Informação");
        EXPECT_EQ(ui.boxes[1].flags, vbOKCancel | vbDefaultButton2);
        EXPECT_EQ(ui.fileChoices, QStringList({"Excel (*.xls)|*.xls", "PDF (*.pdf)|*.pdf"}));
        EXPECT_EQ(ui.openedDocuments, QStringList{"/tmp/a.xls"});
        EXPECT_EQ(ui.doEventsCalls, 1);
        EXPECT_EQ(ui.pointers, std::vector<MousePointer>{MousePointer::Hourglass});
        EXPECT_EQ(ui.keys, QStringList{"{TAB}"});
    }
    EXPECT_EQ(&Ui(), before);
}
