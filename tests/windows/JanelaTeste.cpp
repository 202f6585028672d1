#include "JanelaTeste.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "pricetable/PastaPrograma.h"
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"

void JanelaTeste::SetUp() {
    ASSERT_TRUE(pasta.isValid());
    DefinePastaPrograma(pasta.path());
    std::string why;
    bd = velmora::test::OpenTestDatabase(Base(), why);
    if (bd == nullptr) {
        if (velmora::test::PostgresRequired()) FAIL() << why;
        GTEST_SKIP() << why;
    }
    janela = std::make_unique<windows::frmVelmora>();
    janela->FimDoPrograma = [this] { ++fins; };
    janela->mybd = bd;
    janela->Form_Load();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
}

void JanelaTeste::TearDown() {
    janela.reset();
    if (bd != nullptr && Base() == ado::Backend::Postgres) {
        const QString schema =
            vb::CStr(bd->AbreRecordset(QStringLiteral("SELECT current_schema() AS s"))->Value(0));
        if (schema.startsWith(u"vt_")) bd->Executa(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
    }
    bd.reset();
    DefinePastaPrograma({});
}

void JanelaTeste::Executa(const QString& sql, const ado::Params& params) { bd->Executa(sql, params); }

void JanelaTeste::Grupo(const QString& cod, const QString& descr) {
    Executa(QStringLiteral("INSERT INTO Grupos (Cod, Descr) VALUES (?, ?)"),
            {vb::Variant(cod), vb::Variant(descr)});
}

void JanelaTeste::Familia(const QString& grupo, const QString& cod, const QString& descr) {
    Executa(QStringLiteral("INSERT INTO Familia (Grupo, Cod, Descr) VALUES (?, ?, ?)"),
            {vb::Variant(grupo), vb::Variant(cod), vb::Variant(descr)});
}

void JanelaTeste::SubFamilia(const QString& grupo, const QString& familia, const QString& cod,
                             const QString& descr) {
    Executa(QStringLiteral("INSERT INTO SubFamil (Grupo, Familia, Cod, Descr) VALUES (?, ?, ?, ?)"),
            {vb::Variant(grupo), vb::Variant(familia), vb::Variant(cod), vb::Variant(descr)});
}

void JanelaTeste::Escreve(int index, const QString& texto) {
    windows::kro_input& campo = J().campo(index);
    campo.setFocus(Qt::MouseFocusReason);
    Processa();
    campo.selectAll();
    QTest::keyClick(&campo, Qt::Key_Delete);
    QTest::keyClicks(&campo, texto);
}

void JanelaTeste::EscreveESai(int index, const QString& texto) {
    Escreve(index, texto);
    Tab();
}

void JanelaTeste::Tab() {
    if (Foco() == nullptr) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    QTest::keyClick(Foco(), Qt::Key_Tab);
    Processa();
}

// The offscreen platform has no window manager to give the window back its activation when a
// dialog over it closes.
void JanelaTeste::Reativa() {
    QApplication::setActiveWindow(janela.get());
    Processa();
}

void JanelaTeste::Processa() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QWidget* JanelaTeste::Foco() const { return QApplication::focusWidget(); }

void JanelaTeste::NoDialogo(std::function<void(QWidget*)> acao) {
    QTimer::singleShot(0, [acao] { acao(QApplication::activeModalWidget()); });
}
