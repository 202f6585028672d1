#include "pricetable/Tools.h"

#include "ado/SessaoDados.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace Tools {

vb::Currency ValorMoeda(const vb::Variant& valor) {
    if (valor.IsNull() || !vb::IsNumeric(valor)) return {};
    try {
        return vb::CCur(valor);
    } catch (const vb::Error&) {
        return {};  // out of the money range: cleared here, as the callers expect 0
    }
}

void EnviaTeclas(const QString& sTeclas) { vb::Ui().SendKeys(sTeclas); }

int32_t Mensagem(const QString& sCampo, const QString& sTexto, int16_t iTipo) {
    const QString titulo = QStringLiteral("Informação");
    switch (iTipo) {
        case 1:
            vb::Ui().MsgBox(QStringLiteral("Campo obrigatório [") + sCampo + QStringLiteral("]."),
                            vb::vbExclamation, titulo);
            return 0;
        case 2:
            vb::Ui().MsgBox(sTexto, vb::vbInformation, titulo);
            return 0;
        case 3:
            return vb::Ui().MsgBox(sTexto, vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2, titulo);
        case 4:
            return vb::Ui().MsgBox(sTexto, vb::vbInformation | vb::vbYesNo, titulo);
        default:
            return 0;
    }
}

void AbreDocumento(const QString& sFicheiro) {
    if (!vb::Ui().OpenDocument(sFicheiro))
        Mensagem(QString(), QStringLiteral("Não foi possível abrir o ficheiro ") + sFicheiro + u'.', 2);
}

void LerArtigo(ado::SessaoDados& oBD, ado::RecordsetRef& rs, const vb::Variant& vCodigo) {
    oBD.AbreRecordset(QString(), QStringLiteral("SELECT * FROM Artigos WHERE Codigo = ?"), rs, -1, 0,
                      {vCodigo});
}

}  // namespace Tools
