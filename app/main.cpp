// The program's entry: start-up, then the main window until it ends the program.
#include <QApplication>

#include "pricetable/mod_main.h"
#include "pricetable/windows/QtUiServices.h"
#include "pricetable/windows/TraducoesQt.h"
#include "pricetable/windows/frmVelmora.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

void MostraFalhaArranque(const QString& descricao, int32_t numero) {
    vb::Ui().MsgBox(QStringLiteral("O programa não pôde arrancar.\n\n") + descricao +
                        QStringLiteral("\n\nErro: ") + QString::number(numero),
                    vb::vbCritical, QStringLiteral("Velmora"));
}

// A start-up that fails shows why and ends the program; no window is shown.
bool Arranca() {
    try {
        mod_main::Main();
        return true;
    } catch (const vb::Error& erro) {
        MostraFalhaArranque(erro.Description(), erro.Number());
    } catch (const std::exception& erro) {
        MostraFalhaArranque(QString::fromUtf8(erro.what()), vb::ErrInternal);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const windows::TraducoesQt traducoes(QLocale::system());
    windows::QtUiServices ui;
    vb::SetUi(&ui);
    if (!Arranca()) return 1;
    windows::frmVelmora janela;
    janela.mybd = mod_main::gAcessoDados;
    janela.Form_Load();
    janela.show();
    return application.exec();
}
