// The window's rough edges, as a user meets them: the margin's display format, an exported file
// that the desktop cannot open, an error that names where it arose, Qt's own dialogs in the user's
// language, and message boxes on a display without a window manager.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MapaTeste.h"
#include "pricetable/windows/QtUiServices.h"
#include "pricetable/windows/TraducoesQt.h"
#include "runtime/LocaleGuard.h"

namespace {

class Arestas : public MapaTeste {
  protected:
    LocaleGuard idioma{LocaleGuard::English()};
};

TEST_F(Arestas, TheMarginShowsThroughItsDisplayFormatAndIsEditedAsTyped) {
    EXPECT_EQ(J().campo(2).text(), "25.00");
    EXPECT_EQ(J().campo(2).Valor(), "25");
    Escreve(2, "30");
    EXPECT_EQ(J().campo(2).text(), "30");
    Tab();
    EXPECT_EQ(J().campo(2).text(), "30.00");
    EXPECT_EQ(J().campo(2).Valor(), "30");
    J().campo(2).setFocus(Qt::MouseFocusReason);
    Processa();
    EXPECT_EQ(J().campo(2).text(), "30");
}

TEST_F(Arestas, AnExportThatTheDesktopCannotOpenSaysSoWithItsPath) {
    ui.openSucceeds = false;
    Mostra(Tabela(1));
    const QString grelha = saida.filePath("grelha.xlsx");
    ui.fileNames = {grelha};
    Clica(J().btExcel());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains(grelha)) << ui.boxes[0].text.toStdString();
    EXPECT_EQ(ui.boxes[0].title, "Informação");

    windows::frmMapaAnalise& m = Abre(Tabela(1));
    const QString mapa = saida.filePath("mapa.xlsx");
    ui.fileNames = {mapa};
    Clica(m.btExcel());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_TRUE(ui.boxes[1].text.contains(mapa)) << ui.boxes[1].text.toStdString();
}

TEST_F(Arestas, AnErrorWithoutASourceIsNamedByTheCommandItStopped) {
    Mostra(Tabela(1));
    Escreve(2, "100");
    Clica(J().btCalcular());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains("Division by zero")) << ui.boxes[0].text.toStdString();
    EXPECT_TRUE(ui.boxes[0].text.endsWith("Origem: frmVelmora.btCalcular_Click"))
        << ui.boxes[0].text.toStdString();
}

TEST(TraducoesQt, QtsDialogsSpeakTheUsersLanguagePortugueseIncluded) {
    const auto cancelar = [] {
        QMessageBox caixa(QMessageBox::Information, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
        return caixa.button(QMessageBox::Cancel)->text();
    };
    const QString ingles = cancelar();
    for (const QLocale& locale : {QLocale(QLocale::Portuguese, QLocale::Portugal),
                                  QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::German)}) {
        const windows::TraducoesQt traducoes(locale);
        EXPECT_TRUE(traducoes.Carregadas()) << locale.name().toStdString();
        EXPECT_NE(cancelar(), ingles) << locale.name().toStdString();
    }
    EXPECT_EQ(cancelar(), ingles);  // the translations go with the object
}

// The desktop's own message boxes, closed as soon as they show, on the offscreen display (no
// window manager gives a window back its activation there).
class ArestasCaixas : public Arestas {
  protected:
    void SetUp() override {
        Arestas::SetUp();
        vb::SetUi(&desktop);
        QObject::connect(&fecho, &QTimer::timeout, [this] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++caixas;
                caixa->accept();
            }
        });
        fecho.start(5);
    }
    void TearDown() override {
        fecho.stop();
        vb::SetUi(&ui);
        Arestas::TearDown();
    }

    windows::QtUiServices desktop;
    QTimer fecho;
    int caixas = 0;
};

TEST_F(ArestasCaixas, ASecondUnknownCodeIsCheckedAsTheFirst) {
    EscreveESai(0, "XX");
    ASSERT_TRUE(QTest::qWaitFor([this] { return caixas == 1; }, 2000));
    Processa();
    ASSERT_EQ(QApplication::activeWindow(), &J());
    EXPECT_EQ(Foco(), &J().campo(0));
    EscreveESai(0, "YY");
    EXPECT_TRUE(QTest::qWaitFor([this] { return caixas == 2; }, 2000));
}

TEST_F(ArestasCaixas, AButtonPressedOnARefusedCodeIsNotLeftDrawnPressed) {
    Escreve(0, "XX");
    QTest::mousePress(&J().btCancelar(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return caixas == 1; }, 2000));
    Processa();
    EXPECT_FALSE(J().btCancelar().isDown());
    EXPECT_EQ(Foco(), &J().campo(0));
    EXPECT_EQ(J().campo(0).Valor(), "XX");  // Cancelar did not run
}

}  // namespace
