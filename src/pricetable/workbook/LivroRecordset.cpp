#include "pricetable/workbook/LivroRecordset.h"

#include <xlsxwriter.h>

#include <vector>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

const QString kSource = QStringLiteral("pGravaLivroExcel");
constexpr int kErroLivro = 1004;
constexpr int kLinhasTitulo = 5;          // whatever the number of title lines given
constexpr lxw_row_t kLinhaCabecalho = 7;  // row 8
constexpr lxw_row_t kPrimeiraLinha = 8;   // row 9
const char* const kFormatoNumero = "###,###,##0.00";
constexpr lxw_color_t kVermelho = 0xFF0000;   // colour index 3 of the standard palette
constexpr lxw_color_t kBranco = 0xFFFFFF;     // colour index 2
constexpr lxw_color_t kCorLinhas = 0x7ACDF6;  // RGB 122, 205, 246

void Verifica(lxw_error erro, const QString& ficheiro) {
    if (erro != LXW_NO_ERROR)
        vb::Raise(kErroLivro, QString::fromUtf8(lxw_strerror(erro)) + QStringLiteral(": ") + ficheiro,
                  kSource);
}

bool NumeroComFormato(ado::DataType tipo) {
    return tipo == ado::adNumeric || tipo == ado::adDouble || tipo == ado::adCurrency ||
           tipo == ado::adInteger;
}

bool Largura15(ado::DataType tipo) {
    return tipo == ado::adDouble || tipo == ado::adCurrency || tipo == ado::adInteger ||
           tipo == ado::adDate || tipo == ado::adDBTimeStamp;
}

bool Numerico(ado::DataType tipo) {
    switch (tipo) {
        case ado::adSmallInt:
        case ado::adInteger:
        case ado::adSingle:
        case ado::adDouble:
        case ado::adCurrency:
        case ado::adNumeric:
        case ado::adBigInt:
            return true;
        default:
            return false;
    }
}

// White bold on red, in the sheet's normal size.
lxw_format* FormatoCabecalho(lxw_workbook* livro, uint8_t alinhamento) {
    lxw_format* formato = workbook_add_format(livro);
    format_set_bold(formato);
    format_set_bg_color(formato, kVermelho);
    format_set_font_color(formato, kBranco);
    format_set_align(formato, alinhamento);
    return formato;
}

// A title line: the header's look in 12 points.
lxw_format* Titulo(lxw_workbook* livro, uint8_t alinhamento) {
    lxw_format* formato = FormatoCabecalho(livro, alinhamento);
    format_set_font_size(formato, 12);
    return formato;
}

class Escrita {
  public:
    Escrita(lxw_workbook* livro, lxw_worksheet* folha, ado::Recordset& rs)
        : livro_(livro), folha_(folha), rs_(rs) {}

    void Titulos(const QStringList& titulos) {
        const auto ultima = static_cast<lxw_col_t>(rs_.Fields().Count() - 1);
        lxw_format* centrado = Titulo(livro_, LXW_ALIGN_CENTER);
        lxw_format* esquerda = Titulo(livro_, LXW_ALIGN_LEFT);
        for (int i = 0; i < kLinhasTitulo; ++i) {
            const QByteArray texto = titulos.value(i).toUtf8();
            const auto linha = static_cast<lxw_row_t>(i);
            if (ultima == 0)
                worksheet_write_string(folha_, linha, 0, texto.constData(), i == 0 ? centrado : esquerda);
            else
                worksheet_merge_range(folha_, linha, 0, linha, ultima, texto.constData(),
                                      i == 0 ? centrado : esquerda);
        }
    }

    void Cabecalho() {
        lxw_format* formato = FormatoCabecalho(livro_, LXW_ALIGN_CENTER);
        for (int k = 0; k < rs_.Fields().Count(); ++k) {
            const ado::Field campo = rs_.Fields().Item(k);
            const auto col = static_cast<lxw_col_t>(k);
            worksheet_write_string(folha_, kLinhaCabecalho, col, campo.Name().toUtf8().constData(), formato);
            lxw_format* coluna = nullptr;
            if (NumeroComFormato(campo.Type())) {
                coluna = workbook_add_format(livro_);
                format_set_num_format(coluna, kFormatoNumero);
            }
            const double largura = Largura15(campo.Type()) ? 15 : campo.DefinedSize();
            worksheet_set_column(folha_, col, col, largura, coluna);
            formatos_.push_back(FormatoDados(NumeroComFormato(campo.Type())));
        }
    }

    void Linhas() {
        const ado::RecordsetRef copia = rs_.Clone();
        lxw_row_t linha = kPrimeiraLinha;
        for (; !copia->Eof(); copia->MoveNext(), ++linha)
            for (int k = 0; k < copia->Fields().Count(); ++k) Celula(*copia, linha, k);
    }

  private:
    lxw_format* FormatoDados(bool numero) {
        lxw_format* formato = workbook_add_format(livro_);
        format_set_bg_color(formato, kCorLinhas);
        if (numero) format_set_num_format(formato, kFormatoNumero);
        return formato;
    }

    void Celula(ado::Recordset& copia, lxw_row_t linha, int k) {
        const ado::Field campo = copia.Fields().Item(k);
        const vb::Variant valor = campo.Value();
        const auto col = static_cast<lxw_col_t>(k);
        lxw_format* formato = formatos_[static_cast<size_t>(k)];
        if (valor.IsNull() || valor.IsEmpty())
            worksheet_write_blank(folha_, linha, col, formato);
        else if (Numerico(campo.Type()))
            worksheet_write_number(folha_, linha, col, vb::CDbl(valor), formato);
        else
            worksheet_write_string(folha_, linha, col, vb::CStr(valor).toUtf8().constData(), formato);
    }

    lxw_workbook* livro_;
    lxw_worksheet* folha_;
    ado::Recordset& rs_;
    std::vector<lxw_format*> formatos_;
};

}  // namespace

void LivroRecordset::Grava(const QStringList& nomesFolhas, const QStringList& titulos, ado::Recordset& rs,
                           const QString& ficheiro) {
    lxw_workbook* livro = workbook_new(ficheiro.toUtf8().constData());
    if (livro == nullptr)
        vb::Raise(kErroLivro, QStringLiteral("O livro não pôde ser criado: ") + ficheiro, kSource);
    std::vector<lxw_worksheet*> folhas;
    for (const QString& nome : nomesFolhas)
        folhas.push_back(workbook_add_worksheet(livro, nome.toUtf8().constData()));
    if (folhas.empty()) folhas.push_back(workbook_add_worksheet(livro, nullptr));
    try {
        Escrita escrita(livro, folhas.front(), rs);
        escrita.Titulos(titulos);
        escrita.Cabecalho();
        escrita.Linhas();
    } catch (...) {
        workbook_close(livro);
        throw;
    }
    Verifica(workbook_close(livro), ficheiro);
}
