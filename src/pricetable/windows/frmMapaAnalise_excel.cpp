// The analysis map's workbook: the file choice, the writer and the opening of the file.
#include <QDate>

#include "pricetable/MapaAnaliseValores.h"
#include "pricetable/Tools.h"
#include "pricetable/windows/SelecaoFicheiro.h"
#include "pricetable/windows/frmMapaAnalise.h"
#include "pricetable/workbook/LivroRecordset.h"

namespace windows {

void frmMapaAnalise::btExcel_Click() {
    const QStringList Nome = MapaAnaliseValores::FolhasLivro();
    const QStringList Titulo =
        MapaAnaliseValores::TitulosLivro(sGrupo, sFamilia, sSubFamilia, QDate::currentDate());
    const QString Fx = SelecionaFicheiro(kFiltroExcel);
    if (Fx.isEmpty()) return;
    pGravaLivroExcel(Nome, Titulo, Fx);
    Tools::AbreDocumento(Fx);  // also after a reported failure: an older file of the name opens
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
