#include "formula/cScript.h"

#include "ado/SessaoDados.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

constexpr int kPedaco = 1000;  // texts move in pieces of this many characters
const QString kCampoTexto = QStringLiteral("TEXTFUNCAO");
const QString kPorNome = QStringLiteral(" SELECT Nome, TEXTFUNCAO From kro_Formulas WHERE (Nome = ?) ");

// Writes a text into a long-text field piece by piece; the first piece replaces the old content.
void EscrevePedacos(ado::Field campo, const QString& sText) {
    for (qsizetype pos = 0; pos < sText.size(); pos += kPedaco)
        campo.AppendChunk(vb::Variant(sText.mid(pos, kPedaco)));
}

}  // namespace

ado::SessaoDados& cScript::Dados() const {
    if (!mvarDataAccess) vb::Raise(91);
    return *mvarDataAccess;
}

QString cScript::FunctionNew() const {
    return QStringLiteral(
        "Function NovaFuncao(Ambiente) \r\n"
        "Dim Result                    \r\n"
        "    Result = Ambiente.Largura *  Ambiente.Altura \r\n"
        "    NovaFuncao = Result    \r\n"
        "End Function");
}

bool cScript::Save(const QString& sText) {
    const QString sNome = ExtraiNome(sText);
    if (Ler(sNome).isEmpty()) return Inserir(sNome, sText);
    return Alterar(sNome, sText);
}

bool cScript::Remove(const QString& sNome) {
    return vb::WithSource(QStringLiteral("Remove"), [&] {
        Dados().Executa(QString(), QStringLiteral("DELETE FROM kro_Formulas WHERE (Nome = ?)"),
                        {vb::Variant(sNome)});
        return true;
    });
}

QString cScript::Ler(const QString& sNome) {
    if (mLeituras) {
        if (const QString* lido = mLeituras->Texto(sNome)) return *lido;
        const QString sTexto = LerDaTabela(sNome);
        mLeituras->GuardaTexto(sNome, sTexto);
        return sTexto;
    }
    return LerDaTabela(sNome);
}

QString cScript::LerDaTabela(const QString& sNome) {
    return vb::WithSource(QStringLiteral("Ler"), [&] {
        ado::RecordsetRef rs;
        Dados().AbreRecordset(QString(), kPorNome, rs, 1, -1, {vb::Variant(sNome)});
        QString sTexto;
        if (rs->RecordCount() == 0) return sTexto;
        ado::Field campo = rs->Field(kCampoTexto);
        const int size = campo.ActualSize();
        for (int pos = 0; pos < size; pos += kPedaco) {
            const vb::Variant pedaco = campo.GetChunk(kPedaco);
            if (!pedaco.IsNull()) sTexto += vb::CStr(pedaco);
        }
        return sTexto;
    });
}

QString cScript::ExtraiNome(const vb::Variant& sText) const {
    try {
        QString s = vb::CStr(sText);
        // Blanks only: line breaks and tabs stay.
        qsizetype first = 0;
        while (first < s.size() && s[first] == QLatin1Char(' ')) ++first;
        qsizetype last = s.size();
        while (last > first && s[last - 1] == QLatin1Char(' ')) --last;
        s = s.mid(first, last - first);
        const qsizetype i = s.indexOf(QLatin1Char(' ')) + 1;  // 1-based, 0 when none
        const qsizetype j = s.indexOf(QLatin1Char('(')) + 1;
        const qsizetype count = j - i - 1;
        if (count < 0) return QString();
        return s.mid(i, count);
    } catch (...) {
        return QString();
    }
}

bool cScript::FuncoesGet(ado::RecordsetRef& rs) {
    return vb::WithSource(QStringLiteral("FuncoesGet"), [&] {
        rs.reset();
        if (mLeituras && (rs = mLeituras->Nomes())) return true;
        Dados().AbreRecordset(QString(), QStringLiteral(" SELECT Nome From kro_Formulas ORDER BY Nome "), rs,
                              1, -1);
        if (mLeituras) {
            mLeituras->GuardaNomes(rs);
            rs = mLeituras->Nomes();
        }
        return true;
    });
}

bool cScript::Inserir(const QString& sNome, const QString& sText) {
    return vb::WithSource(QStringLiteral("Inserir"), [&] {
        ado::RecordsetRef rs;
        Dados().AbreRecordset(
            QString(), QStringLiteral(" SELECT Nome, TEXTFUNCAO From kro_Formulas WHERE (Nome = '-1') "), rs,
            1, -1);
        rs->AddNew();
        rs->SetValue(QStringLiteral("Nome"), vb::Variant(sNome));
        EscrevePedacos(rs->Field(kCampoTexto), sText);
        rs->Update();
        Dados().GravaRecordset(rs);
        return true;
    });
}

bool cScript::Alterar(const QString& sNome, const QString& sText) {
    return vb::WithSource(QStringLiteral("Alterar"), [&] {
        ado::RecordsetRef rs;
        Dados().AbreRecordsetAlteracao(kPorNome, rs, {vb::Variant(sNome)});
        if (rs->RecordCount() > 0) {
            EscrevePedacos(rs->Field(kCampoTexto), sText);
            rs->Update();
        }
        return true;
    });
}
