// The desktop's user-interface services: message boxes with the standard flags and their
// answers, keystrokes to the focused field, and file filters.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "JanelaTeste.h"
#include "pricetable/windows/QtUiServices.h"

namespace {

using windows::QtUiServices;

// What a box showed.
struct Caixa {
    QString texto, titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
};

TEST(QtUiServices, ABoxShowsItsTextTitleAndIconAndAnswersTheButtonPressed) {
    QtUiServices ui;
    Caixa vista;
    QTimer::singleShot(0, [&vista] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        vista.texto = box->text();
        vista.titulo = box->windowTitle();
        vista.icone = box->icon();
        vista.botoes = {QString::number(box->buttons().size())};
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.MsgBox("Gravar?", vb::vbInformation | vb::vbYesNo, "Informação"), vb::vbNo);
    EXPECT_EQ(vista.texto, "Gravar?");
    EXPECT_EQ(vista.titulo, "Informação");
    EXPECT_EQ(vista.icone, QMessageBox::Information);
    EXPECT_EQ(vista.botoes, QStringList{"2"});
}

TEST(QtUiServices, OkCancelWithTheSecondButtonAsDefault) {
    QtUiServices ui;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&icone] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icone = box->icon();
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
        box->defaultButton()->click();
    });
    EXPECT_EQ(ui.MsgBox("Continuar?", 321, "Informação"), vb::vbCancel);
    EXPECT_EQ(icone, QMessageBox::Information);
}

TEST(QtUiServices, CriticalAndExclamationIcons) {
    QtUiServices ui;
    std::vector<QMessageBox::Icon> icones;
    for (int flags : {vb::vbCritical, vb::vbExclamation}) {
        QTimer::singleShot(0, [&icones] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icones.push_back(box->icon());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.MsgBox("x", flags, ""), vb::vbOK);
    }
    EXPECT_EQ(icones, (std::vector<QMessageBox::Icon>{QMessageBox::Critical, QMessageBox::Warning}));
}

TEST(QtUiServices, FiltersInTheDialogsForm) {
    EXPECT_EQ(windows::QtNameFilter("Ficheiros de excel (*.xlsx)|*.xlsx"), "Ficheiros de excel (*.xlsx)");
    EXPECT_EQ(windows::QtNameFilter("Livros|*.xlsx;*.xlsm|Todos (*.*)|*.*"),
              "Livros (*.xlsx *.xlsm);;Todos (*.*)");
}

class Teclas : public JanelaTeste {};

// The keystroke that a look-up sends arrives after the handler at the field that has the focus,
// which the field's check then follows.
TEST_F(Teclas, ATabSentToTheWindowLeavesTheFieldAndRunsItsCheck) {
    Grupo("G1", "Portas");
    Escreve(0, "G1");
    QtUiServices desktop;
    vb::SetUi(&desktop);
    desktop.SendKeys("{TAB}");
    EXPECT_EQ(Foco(), &J().campo(0));
    Processa();
    vb::SetUi(&ui);
    EXPECT_EQ(J().Tit(0).text(), "Portas");
    EXPECT_EQ(Foco(), &J().campo(1));
}

}  // namespace
