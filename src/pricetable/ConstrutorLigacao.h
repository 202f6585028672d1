#pragma once
// The connection builder: the four settings of the configuration (backend, server, database,
// options; see docs/configuration.md) to the data-access object's connection. The password never
// comes from the settings: it is taken from the environment variable VELMORA_DB_PASSWORD or from a
// file that only its owner can read (option password_file).
#include <QString>

#include "ado/ConnectionSettings.h"

class ConstrutorLigacao {
  public:
    // The OLE DB provider of the original connection; recorded, not used by the Qt drivers.
    void Fornecedor(const QString& sFornecedor) { fornecedor_ = sFornecedor; }
    QString Fornecedor() const { return fornecedor_; }
    void Opcao(int iOpcao) { opcao_ = iOpcao; }
    void Definicao1(const QString& s) { definicoes_[0] = s; }
    void Definicao2(const QString& s) { definicoes_[1] = s; }
    void Definicao3(const QString& s) { definicoes_[2] = s; }
    void Definicao4(const QString& s) { definicoes_[3] = s; }

    // The connection as a text for messages: backend, server, database and user, no password.
    QString TextoLigacao() const;
    // The connection for SessaoDados::Abre, the password included. Settings that name no known
    // backend, an option that is not known, a password written in the options or a password file
    // that others can read raise error 20001 with a message that says so.
    ado::ConnectionSettings Ligacao() const;

  private:
    ado::ConnectionSettings SemSenha() const;

    QString fornecedor_;
    int opcao_ = 0;
    QString definicoes_[4];
};
