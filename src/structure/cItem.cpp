#include "structure/cItem.h"

#include "runtime/Conversions.h"
#include "structure/GrelhaUI.h"

void cItem::Tipo(const QString& vData) {
    mvarTipo = vData;
    EscreveNaGrelha(QStringLiteral("Tipo"), vData);
}

void cItem::Grupo(const QString& vData) {
    mvarGrupo = vData;
    EscreveNaGrelha(QStringLiteral("Grupo"), vData);
}

void cItem::Descricao(const QString& vData) {
    mvarDescricao = vData;
    EscreveNaGrelha(QStringLiteral("Descr"), vData);
}

void cItem::EscreveNaGrelha(const QString& sColuna, const QString& vData) {
    if (!mvarGrid) return;
    const std::optional<int32_t> lRow = ProcuraLinha(mvarId);
    if (!lRow) return;
    mvarGrid->Celula(*lRow, mvarGrid->ColunaIndice(sColuna), vData);
}

std::optional<int32_t> cItem::ProcuraLinha(const QString& sId) const {
    const int32_t lLinhas = mvarGrid->Linhas();
    if (lLinhas == 0) return std::nullopt;  // an empty grid needs no "Id" column
    const int32_t lColunaId = mvarGrid->ColunaIndice(QStringLiteral("Id"));
    for (int32_t r = 1; r <= lLinhas; ++r) {
        const vb::Variant& cell = mvarGrid->Celula(r, lColunaId);
        if (cell.IsString() ? cell.AsString() == sId : (!cell.IsNull() && vb::CStr(cell) == sId)) return r;
    }
    return std::nullopt;
}
