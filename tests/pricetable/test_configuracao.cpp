#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "PastaTemporaria.h"
#include "ado/Schema.h"
#include "pricetable/ConstrutorLigacao.h"
#include "pricetable/LeitorConfiguracao.h"
#include "pricetable/PastaComum.h"
#include "pricetable/mod_main.h"
#include "support/RaisedError.h"

namespace {

class VariavelAmbiente {
  public:
    VariavelAmbiente(const char* nome, const QByteArray& valor)
        : mNome(nome), mAntes(qgetenv(nome)), mHavia(qEnvironmentVariableIsSet(nome)) {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    ~VariavelAmbiente() {
        if (mHavia)
            qputenv(mNome, mAntes);
        else
            qunsetenv(mNome);
    }

  private:
    const char* mNome;
    QByteArray mAntes;
    bool mHavia;
};

QString MensagemDeErro(const std::function<void()>& operacao) { return RaisedError(operacao).Description(); }

// An SQLite file with the program's tables, empty.
QString BaseComTabelas(const QString& sFicheiro) {
    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(sFicheiro));
    ado::ApplySchema(bd);
    bd.Fecha();
    return sFicheiro;
}

TEST(PastaComum, TheFirstSystemWideConfigurationFolder) {
    {
        VariavelAmbiente xdg("XDG_CONFIG_DIRS", "/opt/empresa/config:/etc/xdg");
        EXPECT_EQ(PastaComum().Caminho(), "/opt/empresa/config");
    }
    VariavelAmbiente xdg("XDG_CONFIG_DIRS", QByteArray());
    EXPECT_EQ(PastaComum().Caminho(), "/etc/xdg");
}

TEST(FicheiroConfiguracao, InTheMakersFolderWhenItPassesTheCheck) {
    PastaTemporaria programa;
    PastaTemporaria base;
    QDir().mkpath(base.Caminho("Tervon"));
    EXPECT_EQ(mod_main::FicheiroConfiguracao(base.Caminho()), base.Caminho("Tervon/QOR_100c.kro"));
}

TEST(FicheiroConfiguracao, InTheProgramsFolderWhenTheMakersFolderFailsTheCheck) {
    PastaTemporaria base;
    PastaTemporaria programa;  // the later one is the program's folder
    EXPECT_EQ(mod_main::FicheiroConfiguracao(base.Caminho()), programa.Caminho("QOR_100c.kro"));
    // A file named Tervon is no folder.
    base.Escreve("Tervon", "x");
    EXPECT_EQ(mod_main::FicheiroConfiguracao(base.Caminho()), programa.Caminho("QOR_100c.kro"));
}

TEST(LeitorConfiguracao, ReadsTheFourSettingsSkippingCommentsAndBlanks) {
    PastaTemporaria pasta;
    const QString ficheiro =
        pasta.Escreve("c.kro",
                      "# settings\n\n; another comment\nDefinicao1 = PostgreSQL\nDefinicao2=db.example:5433\n"
                      "Definicao4 = user=precos;driver=FreeTDS\nDefinicao3 =  erp  \n");
    LeitorConfiguracao leitor;
    leitor.Ficheiro(ficheiro);
    EXPECT_EQ(leitor.Definicao1(), "PostgreSQL");
    EXPECT_EQ(leitor.Definicao2(), "db.example:5433");
    EXPECT_EQ(leitor.Definicao3(), "erp");
    EXPECT_EQ(leitor.Definicao4(), "user=precos;driver=FreeTDS");
    EXPECT_EQ(leitor.FicheiroLido(), ficheiro);
}

TEST(LeitorConfiguracao, AMissingFileGivesEmptySettings) {
    PastaTemporaria pasta;
    LeitorConfiguracao leitor;
    leitor.Ficheiro(pasta.Caminho("nada.kro"));
    EXPECT_TRUE(leitor.Definicao1().isEmpty() && leitor.Definicao2().isEmpty() &&
                leitor.Definicao3().isEmpty() && leitor.Definicao4().isEmpty());
}

TEST(LeitorConfiguracao, ALineThatIsNoSettingNamesFileAndLine) {
    PastaTemporaria pasta;
    const QString ficheiro = pasta.Escreve("c.kro", "Definicao1=SQLite\nDefinicao5=x\n");
    LeitorConfiguracao leitor;
    const QString mensagem = MensagemDeErro([&] { leitor.Ficheiro(ficheiro); });
    EXPECT_TRUE(mensagem.contains(ficheiro)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("linha 2")) << mensagem.toStdString();
}

TEST(LeitorConfiguracao, AFileThatIsNotRegularIsRefusedWithoutWaiting) {
    PastaTemporaria pasta;
    const QString fifo = pasta.Caminho("fila.kro");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& ficheiro : {fifo, pasta.Caminho()}) {
        LeitorConfiguracao leitor;
        const vb::Error erro = RaisedError([&] { leitor.Ficheiro(ficheiro); });
        EXPECT_EQ(erro.Number(), 53);
        EXPECT_TRUE(erro.Description().contains(ficheiro)) << erro.Description().toStdString();
        EXPECT_TRUE(leitor.Definicao1().isEmpty());
    }
}

TEST(LeitorConfiguracao, ALongFaultyLineIsShownShortened) {
    PastaTemporaria pasta;
    const QByteArray linha = "Definicao9=" + QByteArray(2 * 1024 * 1024, 'x');
    const QString ficheiro = pasta.Escreve("c.kro", "Definicao1=SQLite\n" + linha + "\n");
    LeitorConfiguracao leitor;
    const QString mensagem = MensagemDeErro([&] { leitor.Ficheiro(ficheiro); });
    EXPECT_TRUE(mensagem.contains(ficheiro) && mensagem.contains("linha 2"))
        << mensagem.left(300).toStdString();
    EXPECT_TRUE(mensagem.contains("Definicao9=xxx"));
    EXPECT_LT(mensagem.size(), 400);
}

TEST(LeitorConfiguracao, OptionZeroRereadsFromTheFallbackFile) {
    PastaTemporaria pasta;
    LeitorConfiguracao leitor;
    leitor.Ficheiro(pasta.Escreve("a.kro", "Definicao1=A\nDefinicao4=quatro\n"));
    leitor.FicheiroAlternativo(pasta.Escreve("b.sql", "Definicao1=B\nDefinicao2=dois\n"));
    leitor.Opcao(0);
    leitor.Le();
    EXPECT_EQ(leitor.Definicao1(), "B");
    EXPECT_EQ(leitor.Definicao2(), "dois");
    EXPECT_EQ(leitor.Definicao4(), "");
}

// The connection builder, without a database.
ConstrutorLigacao Construtor(const QString& d1, const QString& d2, const QString& d3, const QString& d4) {
    ConstrutorLigacao construtor;
    construtor.Fornecedor("MSDataShape");
    construtor.Opcao(1);
    construtor.Definicao1(d1);
    construtor.Definicao2(d2);
    construtor.Definicao3(d3);
    construtor.Definicao4(d4);
    return construtor;
}

TEST(ConstrutorLigacao, ServerSettings) {
    VariavelAmbiente senha("VELMORA_DB_PASSWORD", QByteArray());
    const ado::ConnectionSettings pg =
        Construtor("PostgreSQL", "db.example:5433", "erp", "user=precos").Ligacao();
    EXPECT_EQ(pg.backend, ado::Backend::Postgres);
    EXPECT_EQ(pg.host, "db.example");
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, "erp");
    EXPECT_EQ(pg.user, "precos");
    EXPECT_EQ(pg.password, "");
    const ado::ConnectionSettings ms =
        Construtor("sqlserver", "erp-server", "SAGE", "driver=ODBC Driver 18").Ligacao();
    EXPECT_EQ(ms.backend, ado::Backend::SqlServer);
    EXPECT_EQ(ms.host, "erp-server");
    EXPECT_EQ(ms.port, 0);
    EXPECT_EQ(ms.odbcDriver, "ODBC Driver 18");
}

// The configuration and a connection text read the backends' names alike.
TEST(ConstrutorLigacao, TakesTheSameBackendNamesAsAConnectionText) {
    VariavelAmbiente senha("VELMORA_DB_PASSWORD", QByteArray());
    const struct {
        const char* nome;
        ado::Backend backend;
    } casos[] = {{"PostgreSQL", ado::Backend::Postgres}, {"postgres", ado::Backend::Postgres},
                 {"PG", ado::Backend::Postgres},         {" SQLServer ", ado::Backend::SqlServer},
                 {"mssql", ado::Backend::SqlServer},     {"odbc", ado::Backend::SqlServer}};
    for (const auto& caso : casos) {
        const QString nome = QString::fromUtf8(caso.nome);
        EXPECT_EQ(Construtor(nome, "h", "d", "").Ligacao().backend, caso.backend) << caso.nome;
        EXPECT_EQ(ado::ConnectionSettings::FromText("backend=" + nome + ";host=h").backend, caso.backend)
            << caso.nome;
    }
    EXPECT_EQ(Construtor("SQLite", "local", ":memory:", "").Ligacao().backend, ado::Backend::Sqlite);
    EXPECT_EQ(ado::ConnectionSettings::FromText("backend=SQLite;host=h").backend, ado::Backend::Sqlite);
}

TEST(ConstrutorLigacao, ARelativeSqliteFileLiesInTheProgramsFolder) {
    PastaTemporaria programa;
    programa.Escreve("Catalogos/demo.db", "");
    const ado::ConnectionSettings ligacao = Construtor("SQLite", "local", "Catalogos/demo.db", "").Ligacao();
    EXPECT_EQ(ligacao.backend, ado::Backend::Sqlite);
    EXPECT_EQ(ligacao.database, programa.Caminho("Catalogos/demo.db"));
    const QString falta =
        MensagemDeErro([] { Construtor("SQLite", "local", "Catalogos/outra.db", "").Ligacao(); });
    EXPECT_TRUE(falta.contains(programa.Caminho("Catalogos/outra.db"))) << falta.toStdString();
}

TEST(ConstrutorLigacao, RefusesUnknownBackendsAndOptionsAndAWrittenPassword) {
    EXPECT_EQ(RaisedNumber([] { Construtor("Oracle", "h", "d", "").Ligacao(); }), 20001);
    EXPECT_EQ(RaisedNumber([] { Construtor("PostgreSQL", "h", "d", "colour=blue").Ligacao(); }), 20001);
    const QString senha =
        MensagemDeErro([] { Construtor("PostgreSQL", "h", "d", "user=a;password=x").Ligacao(); });
    EXPECT_TRUE(senha.contains("VELMORA_DB_PASSWORD")) << senha.toStdString();
    EXPECT_EQ(RaisedNumber([] { Construtor("PostgreSQL", "h:porta", "d", "").Ligacao(); }), 20001);
}

TEST(ConstrutorLigacao, PasswordFromTheEnvironmentFirst) {
    VariavelAmbiente senha("VELMORA_DB_PASSWORD", "s3gredo");
    const ConstrutorLigacao construtor =
        Construtor("PostgreSQL", "h", "d", "user=a;password_file=/nao/existe");
    EXPECT_EQ(construtor.Ligacao().password, "s3gredo");
    EXPECT_FALSE(construtor.TextoLigacao().contains("s3gredo"));
}

TEST(ConstrutorLigacao, PasswordFileOnlyWhenOnlyItsOwnerCanReadIt) {
    VariavelAmbiente senha("VELMORA_DB_PASSWORD", QByteArray());
    PastaTemporaria pasta;
    const QString ficheiro = pasta.Escreve("senha", "s3gredo\n");
    QFile::setPermissions(ficheiro, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const ConstrutorLigacao construtor =
        Construtor("PostgreSQL", "h", "d", "password_file=" + ficheiro.toUtf8());
    EXPECT_EQ(construtor.Ligacao().password, "s3gredo");
    QFile::setPermissions(ficheiro, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString mensagem = MensagemDeErro([&] { construtor.Ligacao(); });
    EXPECT_TRUE(mensagem.contains(ficheiro) && mensagem.contains("600")) << mensagem.toStdString();
}

// AbreLigacao against SQLite files that do not exist: the message names the one it tried.
class AbreLigacaoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        programa.Escreve("Catalogos/bd.sql",
                         "Definicao1=SQLite\nDefinicao2=local\n"
                         "Definicao3=Catalogos/alternativa.db\n");
    }
    // The message of AbreLigacao with this configuration file.
    QString Falha(const QByteArray& configuracao) {
        mod_main::gFicheiroConfig = programa.Escreve("QOR_100c.kro", configuracao);
        return MensagemDeErro([] { mod_main::AbreLigacao(); });
    }

    PastaTemporaria programa;
};

TEST_F(AbreLigacaoTest, AnEmptyThirdSettingSwitchesToTheFallbackFile) {
    const QString mensagem = Falha("Definicao1=SQLite\nDefinicao2=local\nDefinicao4=x\n");
    EXPECT_TRUE(mensagem.contains("alternativa.db")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(programa.Caminho("Catalogos/bd.sql"))) << mensagem.toStdString();
}

TEST_F(AbreLigacaoTest, AnEmptyFourthSettingAloneDoesNot) {
    const QString mensagem = Falha("Definicao1=SQLite\nDefinicao2=local\nDefinicao3=principal.db\n");
    EXPECT_TRUE(mensagem.contains("principal.db")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(programa.Caminho("QOR_100c.kro"))) << mensagem.toStdString();
}

TEST_F(AbreLigacaoTest, NoConfigurationAndAnEmptyFallbackEndWithAClearMessage) {
    programa.Escreve("Catalogos/bd.sql", "");
    mod_main::gFicheiroConfig = programa.Caminho("QOR_100c.kro");
    const QString mensagem = MensagemDeErro([] { mod_main::AbreLigacao(); });
    EXPECT_TRUE(mensagem.startsWith("Não foi possível abrir a base de dados")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(programa.Caminho("Catalogos/bd.sql"))) << mensagem.toStdString();
}

TEST_F(AbreLigacaoTest, OpensTheFallbacksDatabase) {
    BaseComTabelas(programa.Caminho("Catalogos/alternativa.db"));
    mod_main::gFicheiroConfig = programa.Caminho("QOR_100c.kro");
    mod_main::AbreLigacao();
    ASSERT_NE(mod_main::gAcessoDados, nullptr);
    EXPECT_TRUE(mod_main::gAcessoDados->Aberta());
    mod_main::gAcessoDados.reset();
}

// Start-up stops on an embedded database file that is not one of the program's, naming it.
TEST_F(AbreLigacaoTest, AFileThatIsNoDatabaseOfTheProgramStopsStartUp) {
    struct Caso {
        const char* conteudo;
        const char* razao;
    };
    const Caso casos[] = {
        {"isto não é uma base de dados, é texto com mais de cem caracteres para que o SQLite leia o "
         "cabeçalho "
         "inteiro e o recuse",
         "não é uma base de dados SQLite"},
        {"", "não tem as tabelas do programa"},
    };
    for (const Caso& caso : casos) {
        const QString base = programa.Escreve("Catalogos/alternativa.db", caso.conteudo);
        const QString mensagem = Falha("Definicao1=SQLite\nDefinicao2=local\n");
        EXPECT_TRUE(mensagem.contains(base) && mensagem.contains(caso.razao)) << mensagem.toStdString();
        EXPECT_EQ(mod_main::gAcessoDados, nullptr);
    }
    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(programa.Caminho("Catalogos/alternativa.db")));
    bd.Executa("CREATE TABLE Grupos (Cod TEXT)");
    bd.Fecha();
    const QString mensagem = Falha("Definicao1=SQLite\nDefinicao2=local\n");
    EXPECT_TRUE(mensagem.contains("Familia, SubFamil")) << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains("Grupos")) << mensagem.toStdString();
}

TEST(Main, ReadsTheConfigurationInTheMakersFolderAndOpensItsDatabase) {
    PastaTemporaria programa;
    QTemporaryDir comum;
    QDir().mkpath(comum.filePath("Tervon"));
    const QString base = BaseComTabelas(programa.Caminho("outra.db"));
    QFile config(comum.filePath("Tervon/QOR_100c.kro"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("Definicao1=SQLite\nDefinicao2=local\nDefinicao3=" + base.toUtf8() + "\n");
    config.close();
    VariavelAmbiente xdg("XDG_CONFIG_DIRS", comum.path().toUtf8());
    mod_main::Main();
    EXPECT_EQ(mod_main::gFicheiroConfig, comum.filePath("Tervon/QOR_100c.kro"));
    ASSERT_NE(mod_main::gAcessoDados, nullptr);
    EXPECT_TRUE(mod_main::gAcessoDados->Aberta());
    mod_main::gAcessoDados.reset();
}

}  // namespace
