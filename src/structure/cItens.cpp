#include "structure/cItens.h"

#include <optional>

#include "runtime/VbError.h"
#include "structure/cItem.h"

void cItensEvents::ItemInfo(const QString&, std::shared_ptr<cItem>&, bool&) {}
void cItensEvents::AddItemFromTable(ctl::Node&, ado::Recordset&, bool&) {}
void cItensEvents::CalcularFormula(const QString&, double&, cAmbiente&) {}
void cItensEvents::CalculoParaExplosao(cItem&, double&) {}

namespace {

constexpr int kMaxKeyNumber = 32767;

// The number that a key begins with; nothing when it is beyond the 16-bit range.
std::optional<int> NumeroDaChave(const QString& sKey) {
    qint64 n = 0;
    for (QChar c : sKey) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > kMaxKeyNumber) return std::nullopt;
    }
    return static_cast<int>(n);
}

}  // namespace

ctl::Nodes& cItens::Nos() const {
    if (!mvarLivro)
        vb::Raise(ctl::ErrObjectVariableNotSet,
                  QStringLiteral("Object variable or With block variable not set"));
    return *mvarLivro;
}

// One more than the largest number that a key in use begins with; "1_" when there is none or it
// would leave the 16-bit range.
QString cItens::NovaChave() const {
    if (!mvarLivro || mvarLivro->Count() == 0) return QStringLiteral("1_");
    int m = 0;
    const int iCount = mvarLivro->Count();
    for (int i = 1; i <= iCount; ++i) {
        const std::optional<int> n = NumeroDaChave(mvarLivro->Item(i).Key());
        if (!n) return QStringLiteral("1_");
        if (i == 1 || *n > m) m = *n;
    }
    if (m + 1 > kMaxKeyNumber) return QStringLiteral("1_");
    return QString::number(m + 1) + u'_';
}

ctl::Node& cItens::PrimeiroDoTopo() const {
    ctl::Node* first = Nos().FirstRoot();
    if (!first) ctl::RaiseIndexOutOfBounds();
    return *first;
}

ctl::Node& cItens::Item(const vb::Variant& Key) const { return Nos().Item(Key); }
ctl::Node& cItens::Item(const QString& Key) const { return Nos().Item(Key); }
ctl::Node& cItens::Item(int Index) const { return Nos().Item(Index); }

bool cItens::TemFilhos(const vb::Variant& Key) const { return Item(Key).Children() > 0; }

vb::Variant cItens::CreateTable(const QString&) { return {}; }

std::shared_ptr<cItem> cItens::PedeItem(const QString& sId) {
    std::shared_ptr<cItem> oItem;
    bool bErro = false;
    if (m_oListener) m_oListener->ItemInfo(sId, oItem, bErro);
    return oItem;
}

cItem& cItens::Usa(const std::shared_ptr<cItem>& oItem) {
    if (!oItem)
        vb::Raise(ctl::ErrObjectVariableNotSet,
                  QStringLiteral("Object variable or With block variable not set"));
    return *oItem;
}
