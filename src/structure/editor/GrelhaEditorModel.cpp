#include "structure/editor/GrelhaEditorModel.h"

#include "runtime/Conversions.h"
#include "structure/ListaImagensUI.h"
#include "structure/editor/IconesEditor.h"

namespace editor {

GrelhaEditorModel::GrelhaEditorModel(ctl::GrelhaUI& grelha, QObject* parent)
    : QAbstractTableModel(parent), grelha_(grelha) {
    Retoma();
    grelha_.Observador(this);
}

GrelhaEditorModel::~GrelhaEditorModel() { grelha_.Observador(nullptr); }

void GrelhaEditorModel::Retoma() {
    linhas_ = grelha_.Linhas();
    colunas_.clear();
    for (int32_t c = 1; c <= grelha_.Colunas(); ++c)
        if (grelha_.Coluna(c).visivel) colunas_.push_back(c);
}

int GrelhaEditorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : linhas_; }

int GrelhaEditorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

// A row the view still shows after the grid lost it, before the grid repaints, shows nothing.
bool GrelhaEditorModel::NaGrelha(const QModelIndex& index) const {
    return index.isValid() && index.row() < grelha_.Linhas() && index.column() < columnCount() &&
           ColunaDaGrelha(index.column()) <= grelha_.Colunas();
}

QIcon GrelhaEditorModel::Icone(int32_t lImagem) const {
    const ctl::ListaImagensUI* lista = ctl::ListaImagensUI::DoHandle(grelha_.ListaImagens());
    if (!lista || lImagem < 0 || lImagem >= lista->Conta()) return {};
    return IconeDaFonte(lista->Imagem(lImagem + 1));
}

QVariant GrelhaEditorModel::data(const QModelIndex& index, int role) const {
    if (!NaGrelha(index)) return {};
    const int32_t r = index.row() + 1, c = ColunaDaGrelha(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            if (grelha_.ColunaTipo(c) == ctl::tcImagem) return {};
            const vb::Variant& v = grelha_.Celula(r, c);
            return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v);
        }
        case Qt::DecorationRole: {
            const QIcon icone = Icone(grelha_.CelulaImagem(r, c));
            return icone.isNull() ? QVariant() : QVariant(icone);
        }
        case Qt::TextAlignmentRole:
            if (grelha_.ColunaTipo(c) == ctl::tcNumero) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case RecuoRole:
            return grelha_.CelulaRecuo(r, c);
        default:
            return {};
    }
}

QVariant GrelhaEditorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ctl::ColunaGrelha& coluna = grelha_.Coluna(ColunaDaGrelha(section));
    switch (role) {
        case Qt::DisplayRole:
            return coluna.titulo;
        case Qt::DecorationRole: {
            const QIcon icone = Icone(coluna.imagemCabecalho);
            return icone.isNull() ? QVariant() : QVariant(icone);
        }
        case LarguraRole:
            return coluna.largura;
        default:
            return {};
    }
}

Qt::ItemFlags GrelhaEditorModel::flags(const QModelIndex& index) const {
    if (!NaGrelha(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ctl::ColunaGrelha& coluna = grelha_.Coluna(ColunaDaGrelha(index.column()));
    if (!coluna.bloqueada && coluna.tipo != ctl::tcImagem) f |= Qt::ItemIsEditable;
    return f;
}

bool GrelhaEditorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const int32_t r = index.row() + 1, c = ColunaDaGrelha(index.column());
    const QString texto = value.toString();
    if (grelha_.ColunaTipo(c) == ctl::tcNumero) {
        bool ok = false;
        const double numero = texto.trimmed().isEmpty() ? 0 : texto.toDouble(&ok);
        if (!ok && !texto.trimmed().isEmpty()) return false;
        grelha_.Celula(r, c, numero);
    } else {
        grelha_.Celula(r, c, texto);
    }
    return true;
}

void GrelhaEditorModel::CelulaAlterada(int32_t lLinha, int32_t lColuna) {
    if (lLinha > linhas_) return;
    for (size_t i = 0; i < colunas_.size(); ++i) {
        if (colunas_[i] != lColuna) continue;
        const QModelIndex celula = index(lLinha - 1, static_cast<int>(i));
        emit dataChanged(celula, celula);
    }
}

void GrelhaEditorModel::GrelhaAlterada() {
    beginResetModel();
    Retoma();
    endResetModel();
}

}  // namespace editor
