#pragma once
// An in-memory SQLite database with the system's tables, and a formula library object on it.
#include <gtest/gtest.h>

#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "formula/cScript.h"
#include "runtime/Conversions.h"

class FormulasDb : public ::testing::Test {
  protected:
    FormulasDb() {
        dados.Abre(ado::ConnectionSettings::Sqlite(QStringLiteral(":memory:")));
        ado::ApplySchema(dados);
        biblioteca.DataAccess(&dados);
    }

    void Grava(const QString& nome, const vb::Variant& texto) {
        dados.Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"),
                      {vb::Variant(nome), texto});
    }

    // The stored texts of a name, in the table's order.
    QStringList Textos(const QString& nome) {
        ado::RecordsetRef rs = dados.AbreRecordset(
            QStringLiteral("SELECT TEXTFUNCAO FROM kro_Formulas WHERE Nome = ? ORDER BY rowid"),
            {vb::Variant(nome)});
        QStringList textos;
        for (; !rs->Eof(); rs->MoveNext()) {
            const vb::Variant v = rs->Value(0);
            textos << (v.IsNull() ? QStringLiteral("<null>") : vb::CStr(v));
        }
        return textos;
    }

    ado::SessaoDados dados;
    cScript biblioteca;
};
