// The analysis map's workbook: the file choice, the writer and the opening of the file.
#include <QDate>

#include "pricetable/Tools.h"
#include "pricetable/windows/LivroRecordset.h"
#include "pricetable/windows/SelecaoFicheiro.h"
#include "pricetable/windows/frmMapaAnalise.h"
#include "runtime/UiServices.h"

namespace windows {

void frmMapaAnalise::btExcel_Click() {
    const QString data = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    const QStringList Nome{QStringLiteral("Análise")};
    const QStringList Titulo{QStringLiteral("Análise Precos de Venda"), QStringLiteral("Grupo: ") + sGrupo,
                             QStringLiteral("Família: ") + sFamilia,
                             QStringLiteral("Sub Família: ") + sSubFamilia, QStringLiteral("Data: ") + data};
    const QString Fx = SelecionaFicheiro(kFiltroExcel);
    if (Fx.isEmpty()) return;
    pGravaLivroExcel(Nome, Titulo, Fx);
    vb::Ui().OpenDocument(Fx);  // also after a reported failure: an older file of the name opens
}

void frmMapaAnalise::pGravaLivroExcel(const QStringList& Nome, const QStringList& Titulo, const QString& Fx) {
    try {
        LivroRecordset::Grava(Nome, Titulo, *rsAnalise_, Fx);
    } catch (const vb::Error& erro) {
        Tools::Mensagem(QString(),
                        QStringLiteral("Situação Anómala\n\rErro: ") + erro.Description() +
                            QStringLiteral("  ") + QString::number(erro.Number()),
                        2);
    }
}

}  // namespace windows
