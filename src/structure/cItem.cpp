#include "structure/cItem.h"

#include "runtime/Conversions.h"
#include "structure/GrelhaUI.h"

cItem::~cItem() { mvarGrid = nullptr; }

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
    for (int32_t r = 1; r <= lLinhas; ++r) {
        const vb::Variant& cell = mvarGrid->Celula(r, mvarGrid->ColunaIndice(QStringLiteral("Id")));
        if (cell.IsString() ? cell.AsString() == sId : (!cell.IsNull() && vb::CStr(cell) == sId)) return r;
    }
    return std::nullopt;
}
