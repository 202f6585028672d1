// Insertions and removal of the item tree; every set of siblings stays numbered 1..n.
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/cItens.h"

namespace {

int Ordinal(const ctl::Node& oNode) { return vb::CInt(oNode.Tag()); }

void EscreveOrdinal(ctl::Node& oNode, int iOrdinal) {
    if (iOrdinal < -32768 || iOrdinal > 32767) vb::Raise(vb::ErrOverflow);
    oNode.Tag(vb::Variant(static_cast<int16_t>(iOrdinal)));
    oNode.Text(QString::number(iOrdinal));
}

}  // namespace

// Raises or lowers the ordinal of oFrom and of every sibling after it.
void cItens::Renumera(ctl::Node* oFrom, int delta) {
    for (ctl::Node* n = oFrom; n; n = n->Next()) EscreveOrdinal(*n, Ordinal(*n) + delta);
}

ctl::Node& cItens::AdicionaNo(const ctl::Nodes::Relative& relative, int relationship, int ordinal,
                              const vb::Variant& image) {
    ctl::Node& oNode = Nos().Add(relative, relationship, NovaChave(), QString(), image, image);
    EscreveOrdinal(oNode, ordinal);
    return oNode;
}

ctl::Node* cItens::AdicionaNoTopo() { return &AdicionaNo({}, ctl::tvwLast, 1); }

ctl::Node* cItens::AddChildAtEnd(ctl::Node* oItem) {
    if (!oItem) return nullptr;
    const int ordinal = oItem->Child() ? Ordinal(oItem->Child()->LastSibling()) + 1 : 1;
    return &AdicionaNo(oItem, ctl::tvwChild, ordinal);
}

ctl::Node* cItens::AddChildAtBegin(ctl::Node* oItem) {
    if (!oItem) return nullptr;
    ctl::Node* oFirst = oItem->Child();
    if (!oFirst) return &AdicionaNo(oItem, ctl::tvwChild, 1);
    Renumera(oFirst, +1);
    return &AdicionaNo(oFirst, ctl::tvwPrevious, 1);
}

ctl::Node* cItens::AddAfter(ctl::Node* oDe) {
    if (!oDe) return nullptr;
    if (Nos().Count() == 0) return AdicionaNoTopo();
    Renumera(oDe->Next(), +1);
    return &AdicionaNo(oDe, ctl::tvwNext, Ordinal(*oDe) + 1);
}

ctl::Node* cItens::AddBefore(ctl::Node* oDe) {
    if (!oDe) return nullptr;
    if (Nos().Count() == 0) return AdicionaNoTopo();
    const int ordinal = Ordinal(*oDe);
    Renumera(oDe, +1);
    return &AdicionaNo(oDe, ctl::tvwPrevious, ordinal);
}

namespace {

// The first-level insertions show their error instead of passing it on.
template <class Operation>
ctl::Node* MostraErro(Operation&& operation) {
    try {
        return operation();
    } catch (const vb::Error& e) {
        vb::Ui().MsgBox(e.Description(), vb::vbOKOnly, QString());
    } catch (const std::exception& e) {
        vb::Ui().MsgBox(QString::fromUtf8(e.what()), vb::vbOKOnly, QString());
    }
    return nullptr;
}

}  // namespace

ctl::Node* cItens::AddAtBegin() {
    return MostraErro([this]() -> ctl::Node* {
        if (Nos().Count() == 0) return AdicionaNoTopo();
        ctl::Node& oFirst = mvarLivro->Item(1).FirstSibling();
        Renumera(&oFirst, +1);
        return &AdicionaNo(&oFirst, ctl::tvwPrevious, 1, vb::Variant(int16_t{-1}));
    });
}

ctl::Node* cItens::AddAtEnd() {
    return MostraErro([this]() -> ctl::Node* {
        if (Nos().Count() == 0) return AdicionaNoTopo();
        ctl::Node& oLast = mvarLivro->Item(1).LastSibling();
        return &AdicionaNo(&oLast, ctl::tvwLast, Ordinal(oLast) + 1);
    });
}

bool cItens::Remover(ctl::Node* oItem) {
    if (!oItem || !mvarLivro) return false;
    Renumera(oItem->Next(), -1);
    mvarLivro->Remove(oItem->Index());
    return true;
}
