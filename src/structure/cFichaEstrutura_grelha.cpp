// The editor grid of the sheet: its columns and sort keys, the pictures of the line kinds, the row
// of a newly placed line with the renumbering of every row, and the filling of a row from the table.
#include "ado/Recordset.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/ListaImagensUI.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"

namespace {

// One entry describes one grid column, and ConfiguraGrelha passes its fields to AdicionaColuna in
// nearly this order. The entries of kColunas are added as they stand, so their order is the column
// order.
struct ColunaFicha {
    // The other methods find a column by this text through ColunaIndice, so a renamed key must be
    // changed there and in ItemDaGrelha too.
    const char* chave;
    const char* titulo;  // nullptr: the key
    int32_t tipo;
    const char* imagem;  // key of the header picture, nullptr for none
    int32_t largura;
    bool visivel;
    bool bloqueada;
    int32_t formato;  // the twelfth argument; 0 when not passed
};

// Columns 9 to 30; the level columns come before them.
const ColunaFicha kColunas[] = {
    {"Ordem", "Ordem", ctl::tcTexto, nullptr, -1, true, false, 0},
    {"Id", "Id", ctl::tcTexto, nullptr, -1, false, false, 0},
    {"Grupo", "Grupo", ctl::tcTexto, nullptr, -1, false, false, 0},
    {"Tipo", "Tipo", ctl::tcTexto, nullptr, -1, false, false, 0},
    {"Descr", "Descrição", ctl::tcTexto, nullptr, 200, true, false, 0},
    {"Codigo", "Codigo", ctl::tcTexto, nullptr, -1, true, false, 0},
    {"Unidade", "Un.", ctl::tcTexto, nullptr, 30, true, true, 0},
    {"PrCustMed", "PrCustMed", ctl::tcTexto, nullptr, 30, false, true, 0},
    {"Nome", "Nome", ctl::tcTexto, nullptr, 200, false, false, 0},
    {"QTD", "Quant.", ctl::tcNumero, nullptr, -1, true, false, 100},
    {"FQTD", "Formula Qtd.", ctl::tcTexto, nullptr, 200, true, false, 100},
    {"FArea", "Formula Dimensão", ctl::tcTexto, nullptr, 200, true, false, 100},
    {"PERDAS", "%Perdas ", ctl::tcNumero, nullptr, -1, true, false, 100},
    {"OBRIGATORIO", "", ctl::tcImagem, "OBRIGATORIO", 25, true, false, 103},
    {"COMERCIAL", "", ctl::tcImagem, "COMERCIAL", 25, true, false, 103},
    {"IMPRIME", "", ctl::tcImagem, "PRINTER", 25, true, false, 103},
    {"ETQIMPRIME", "", ctl::tcImagem, "ETQPRINTER", 25, true, false, 103},
    {"OPDEFEITO", "", ctl::tcImagem, "FOLDERCARACTERISTICAS", 25, true, false, 103},
    {"PrCstMedUn", nullptr, ctl::tcTexto, nullptr, 30, false, true, 0},
    {"PrCstMedLn", nullptr, ctl::tcTexto, nullptr, 30, false, true, 0},
    {"PrCstUltUn", nullptr, ctl::tcTexto, nullptr, 30, false, true, 0},
    {"PrCstUltLn", nullptr, ctl::tcTexto, nullptr, 30, false, true, 0},
};

// The columns whose on or off state lives in the cell's picture and not in its value: ItemDaGrelha
// reads a flag as on when the picture is the one of "MARKSELECTED".
const char* const kColunasMarca[] = {"OBRIGATORIO", "COMERCIAL", "IMPRIME", "ETQIMPRIME", "OPDEFEITO"};

// Decoded as UTF-8 because titles such as "Descrição" hold accented letters.
QString Texto(const char* s) { return QString::fromUtf8(s); }

QString TextoDaCelula(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

// Makes a missing amount 0, which the unit cost calculation in PreencheLinhaGrelha then treats as
// no cost.
double ZeroSeNulo(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? 0 : vb::CDbl(v); }

// The picture key of a line's "Descr" cell; "" for index 0.
QString ChaveImagemDaLinha(const cItem& oItem) {
    // At level 1 the group alone decides and the type is ignored; below it both count. An "ES"
    // line of type "SP" at level 2 gives "SUBFOLDERESTRUTURA", while a "KE" line of type "CT"
    // gives an empty key.
    const QString& grupo = oItem.Grupo();
    const QString& tipo = oItem.Tipo();
    const bool estrutura = grupo == u"ES", kit = grupo == u"KE";
    if (oItem.Nivel() == 1) return estrutura ? "FOLDERESTRUTURA" : (kit ? "FOLDERKITENTREGA" : "");
    if (!estrutura && !kit) return {};
    if (tipo == u"SP") return estrutura ? "SUBFOLDERESTRUTURA" : "SUBFOLDERKITENTREGA";
    if (tipo == u"CT") return estrutura ? "FOLDERCARACTERISTICAS" : "";
    if (tipo == u"AT") return "ARTIGO";
    if (tipo == u"OP") return "OPCAO";
    return {};
}

// Whether a row's order text is the node's path: the ordinals read from the end of the text are
// the texts of the node and of its ancestors, and nothing is left over.
bool OrdemCoincide(const vb::Variant& vOrdem, const ctl::Node& oNode) {
    // Walks from the node up to its root while cutting segments off the end of the text. For
    // "1.3.2." the end moves from 6 to 4, 2 and 0, comparing "2", "3" and "1". A text with too few
    // segments fails at the missing dot, one with too many at the final test.
    if (!vOrdem.IsString()) return false;
    const QString& s = vOrdem.AsString();
    qsizetype fim = s.size();  // one past the "." that ends the segment in hand
    for (const ctl::Node* n = &oNode;; n = &n->Parent()) {
        if (fim < 1 || s[fim - 1] != u'.') return false;
        // A search starting at -1 would begin at the end of the string in Qt, so an end of 1 takes
        // 0 as the start without searching.
        const qsizetype inicio = fim >= 2 ? s.lastIndexOf(u'.', fim - 2) + 1 : 0;
        if (QStringView(s).sliced(inicio, fim - 1 - inicio) != n->Text()) return false;
        fim = inicio;
        if (!n->HasParent()) return fim == 0;
    }
}

}  // namespace

// The one place that turns an absent grid into the "object variable not set" error, so callers can
// use the reference without testing it.
ctl::GrelhaUI& cFichaEstrutura::Grelha() const {
    if (!m_oGrelha) vb::Raise(ctl::ErrObjectVariableNotSet);
    return *m_oGrelha;
}

// The level count is set first because both configuration steps loop over it, and the columns must
// exist before the sort keys ask for their types. The sheet starts out as not altered.
bool cFichaEstrutura::Inicializar(ctl::GrelhaUI* oGrd) {
    static const QString fonte = Fonte("Inicializar");
    return vb::WithSource(fonte, [&] {
        m_iNiveis = 8;
        m_oGrelha = oGrd;
        ConfiguraGrelha();
        ConfiguraOrdenacao();
        mvarAlterada = false;
        return true;
    });
}

void cFichaEstrutura::ConfiguraGrelha() {
    ctl::GrelhaUI& g = Grelha();
    g.Redesenha(false);
    if (!mvarImageList) vb::Raise(ctl::ErrObjectVariableNotSet);
    g.ListaImagens(mvarImageList->Handle());
    ctl::AspetoGrelha aspeto;
    aspeto.EstiloBorda = 2;
    aspeto.CorLinhas = 0x80000010;  // the system's button-shadow colour
    aspeto.LinhasFixas = 1;
    aspeto.MostraLinhas = true;
    aspeto.SelecionaLinhaInteira = true;
    aspeto.OrdenaPeloCabecalho = false;
    aspeto.SelecaoMultipla = false;
    g.ConfiguraAspeto(aspeto);
    // The hidden, locked columns "Nv1" to "Nv8" must come first: PreencheNiveis and
    // ConfiguraOrdenacao address them by the plain indexes 1 to m_iNiveis. Adding a column before
    // them would shift the levels.
    for (int i = 1; i <= m_iNiveis; ++i) {
        const QString chave = QStringLiteral("Nv") + QString::number(i);
        g.AdicionaColuna(chave, chave, ctl::tcNumero, -1, -1, false, true, 100);
    }
    for (const ColunaFicha& c : kColunas) {
        const QString chave = Texto(c.chave);
        // -1 stands for a column without a header picture, whereas a key missing from the list
        // gives 0, the first picture.
        const int32_t imagem = c.imagem ? IndiceImagem(Texto(c.imagem)) : -1;
        const std::optional<int32_t> formato = c.formato ? std::optional<int32_t>(c.formato) : std::nullopt;
        g.AdicionaColuna(chave, c.titulo ? Texto(c.titulo) : chave, c.tipo, imagem, c.largura, c.visivel,
                         c.bloqueada, formato);
    }
    g.Redesenha(true);
}

// Builds one sort key per level column, starting with the outermost level, so that rows are
// ordered by their path in the tree. Procura gives 0 for a column that has no key yet; the key is
// then appended, so with an empty list column 1 becomes key 1.
void cFichaEstrutura::ConfiguraOrdenacao() {
    ctl::GrelhaUI& g = Grelha();
    ctl::ChavesOrdenacaoUI& chaves = g.ChavesOrdenacao();
    chaves.ChavesInicia();
    for (int32_t i = 1; i <= m_iNiveis; ++i) {
        int32_t n = chaves.Procura(i);
        if (n == 0) {
            n = chaves.Conta() + 1;
            chaves.Adiciona(n, i);
        }
        chaves.ChaveModo(n, 1);
        chaves.ChaveTipo(n, g.ColunaTipo(i));
    }
}

// A key that the list does not hold, or no list, gives 0 (the list's first picture).
int32_t cFichaEstrutura::IndiceImagem(const QString& sKey) const {
    try {
        if (!mvarImageList) return 0;
        // The list counts its pictures from 1 and the grid from 0.
        return mvarImageList->Indice(sKey) - 1;
    } catch (...) {
        return 0;
    }
}

// Scans the rows from 1 and stops at the first match. When no row has the id, lRow keeps the
// caller's value, so the result must be tested before lRow is used.
bool cFichaEstrutura::ProcuraLinha(const QString& sId, int32_t& lRow) const {
    const ctl::GrelhaUI& g = Grelha();
    const int32_t colunaId = g.ColunaIndice(QStringLiteral("Id"));
    const int32_t linhas = g.Linhas();
    for (int32_t r = 1; r <= linhas; ++r) {
        const vb::Variant& id = g.Celula(r, colunaId);
        // A text cell is compared directly, which spares a conversion per row; other kinds are
        // compared by their text, with Null and Empty as "".
        if (id.IsString() ? id.AsString() == sId : TextoDaCelula(id) == sId) {
            lRow = r;
            return true;
        }
    }
    return false;
}

// The number of dots equals the level only because order texts end with a dot: "1.3.2." gives 3.
int16_t cFichaEstrutura::ContaPontos(const QString& s) { return static_cast<int16_t>(s.count(u'.')); }

// Derives the order text, the level and the level cells from the node's path. A path "1\3\2" gives
// "1.3.2.", level 3, the cells "1", "3", "2" and 0 in the remaining five. The caller writes the
// "Ordem" cell itself.
void cFichaEstrutura::PreencheNiveis(const ctl::Node& oNode, int32_t lRow, int16_t& iNivel, QString& sOrdem) {
    sOrdem = oNode.FullPath();
    sOrdem.replace(u'\\', u'.');
    sOrdem.append(u'.');
    iNivel = ContaPontos(sOrdem);
    ctl::GrelhaUI& g = Grelha();
    // The closing dot leaves an empty last element, so the list has one entry more than the level
    // and index i - 1 stays in range.
    const QStringList ordinais = sOrdem.split(u'.');
    // The unused levels are written as 0 so that a row that moved up the tree keeps no ordinal
    // from its former depth. Levels beyond m_iNiveis have no cell and appear just in the order
    // text.
    for (int32_t i = 1; i <= m_iNiveis; ++i)
        g.Celula(lRow, i, i <= iNivel ? vb::Variant(ordinais[i - 1]) : vb::Variant(int32_t{0}));
}

// Appends a row for the node, gives it default values, then renumbers and sorts the grid.
// Redrawing is off meanwhile, so the intermediate states are not painted. lRow and sKey are
// results for the caller.
void cFichaEstrutura::InsereLinhaGrelha(ctl::Node& oNode, int32_t& lRow, QString& sKey) {
    ctl::GrelhaUI& g = Grelha();
    g.Redesenha(false);
    g.AdicionaLinha();
    lRow = g.Linhas();
    int16_t iNivel = 0;
    QString sOrdem;
    PreencheNiveis(oNode, lRow, iNivel, sOrdem);
    sKey = oNode.Key();

    auto celula = [&](const char* chave, vb::Variant valor) {
        g.Celula(lRow, g.ColunaIndice(Texto(chave)), std::move(valor));
    };
    celula("Ordem", sOrdem);
    // Must be written before RenumeraLinhas, which looks up the node of each row, this one
    // included, by its "Id" cell.
    celula("Id", sKey);
    const QString novo = QStringLiteral("Novo Item");
    celula("Descr", novo);
    // The description is indented by 20 per level below the first: 0 at level 1 and 40 at level 3.
    g.FormataCelula(lRow, g.ColunaIndice(QStringLiteral("Descr")), novo, 0, -1, -1, -1, {}, (iNivel - 1) * 20,
                    -1, 0);
    celula("Grupo", QString());
    celula("Tipo", QString());
    celula("QTD", int32_t{0});
    celula("FQTD", QString());
    celula("FArea", QString());
    celula("PERDAS", int32_t{0});
    // A new line starts with its flags on; for a line loaded from the table PreencheLinhaGrelha
    // replaces them afterwards.
    const int32_t marcado = IndiceImagem(QStringLiteral("MARKSELECTED"));
    for (const char* chave : kColunasMarca) g.CelulaImagem(lRow, g.ColunaIndice(Texto(chave)), marcado);

    // A new node can shift the ordinals of others, so the level cells are brought up to date
    // before the sort that depends on them.
    RenumeraLinhas();
    g.Ordena();
    g.Redesenha(true);
}

// Every row gets the order and level cells of its node's place in the tree; a row that already
// shows that place is left as it is, since its cells would be written with what they hold.
void cFichaEstrutura::RenumeraLinhas() {
    ctl::GrelhaUI& g = Grelha();
    const int32_t colunaId = g.ColunaIndice(QStringLiteral("Id"));
    const int32_t colunaOrdem = g.ColunaIndice(QStringLiteral("Ordem"));
    const int32_t linhas = g.Linhas();
    for (int32_t r = 1; r <= linhas; ++r) {
        // The tree is the authority on the order: the row's id leads to its node, and the node's
        // place overwrites what the grid shows.
        const ctl::Node& oNode = mCatalogo->Item(TextoDaCelula(g.Celula(r, colunaId)));
        if (OrdemCoincide(g.Celula(r, colunaOrdem), oNode)) continue;
        int16_t iNivel = 0;
        QString sOrdem;
        PreencheNiveis(oNode, r, iNivel, sOrdem);
        g.Celula(r, colunaOrdem, sOrdem);
    }
}

// Copies the current row of rsFichTec into the grid row, then reads the line back as a cItem to
// choose its picture. The recordset must already stand on the line of sKey.
void cFichaEstrutura::PreencheLinhaGrelha(int32_t lRow, const QString& sKey, ado::Recordset& rsFichTec,
                                          bool& /*bErro*/) {
    ctl::GrelhaUI& g = Grelha();
    auto campo = [&](const char* nome) { return rsFichTec.Value(Texto(nome)); };
    auto celula = [&](const char* chave, vb::Variant valor) {
        g.Celula(lRow, g.ColunaIndice(Texto(chave)), std::move(valor));
    };
    const int32_t marcado = IndiceImagem(QStringLiteral("MARKSELECTED"));
    const int32_t desmarcado = IndiceImagem(QStringLiteral("MARKUNSELECTED"));
    // A Null flag (the subtree read leaves older rows' label and default flags Null) shows as off.
    auto marca = [&](const char* chave) {
        const vb::Variant v = campo(chave);
        g.CelulaImagem(lRow, g.ColunaIndice(Texto(chave)),
                       !v.IsNull() && vb::CBool(v) ? marcado : desmarcado);
    };

    const QString d = vb::CStr(campo("Descricao"));
    const double v = ZeroSeNulo(campo("VLREXIST")), s = ZeroSeNulo(campo("STDISP"));
    // The unit cost is the first amount divided by the second: 150 and 60 give 2.5. If either is 0
    // the cost is 0, which also avoids a division by zero. The same figure fills "PrCustMed" and
    // "PrCstMedUn".
    const double c = v != 0 && s != 0 ? v / s : 0;
    celula("Codigo", campo("CODIGO"));
    celula("Nome", campo("NOME"));
    celula("Descr", d);
    celula("Grupo", campo("Grupo"));
    celula("Tipo", campo("Tipo"));
    celula("QTD", campo("Quantidade"));
    celula("PrCustMed", c);
    celula("Unidade", campo("UNBASE"));
    celula("FQTD", campo("FRMQTD"));
    celula("FArea", campo("FRMAREA"));
    celula("PERDAS", campo("Perdas"));
    marca("OBRIGATORIO");
    marca("COMERCIAL");
    marca("IMPRIME");
    celula("PrCstMedUn", c);
    celula("PrCstMedLn", int32_t{0});
    celula("PrCstUltUn", campo("ULTPRCOM"));
    celula("PrCstUltLn", int32_t{0});
    marca("ETQIMPRIME");
    marca("OPDEFEITO");

    // In grid mode Item builds the line from the cells, so the group and type have to be written
    // before this call. It returns null when no row has the key.
    const std::shared_ptr<cItem> oItem = Item(sKey);
    if (!oItem) vb::Raise(ctl::ErrObjectVariableNotSet);
    const QString chaveImagem = ChaveImagemDaLinha(*oItem);
    // The top line of a structure or kit shows no unit, so the one written above is cleared again.
    if (oItem->Nivel() == 1 && (oItem->Grupo() == u"ES" || oItem->Grupo() == u"KE"))
        celula("Unidade", QString());
    oItem->Descricao(d);
    g.CelulaImagem(lRow, g.ColunaIndice(QStringLiteral("Descr")),
                   chaveImagem.isEmpty() ? 0 : IndiceImagem(chaveImagem));
}

// One loaded line: the windows stay responsive while a sheet loads; in grid mode the line gets its row.
void cFichaEstrutura::AddItemFromTable(ctl::Node& oNode, ado::Recordset& rsFichTec, bool& bErro) {
    // Runs before the grid test, so pending events are handled for lines that get no row as well.
    vb::Ui().DoEvents();
    if (!m_bGrelha) return;
    int32_t lRow = 0;
    QString sKey;
    InsereLinhaGrelha(oNode, lRow, sKey);
    PreencheLinhaGrelha(lRow, sKey, rsFichTec, bErro);
}
