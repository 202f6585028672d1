-- Every table that the system reads or writes (SQLite).
-- Flags are stored as -1 (true) and 0 (false); texts that may be absent are NULL.

-- ERP: groups
CREATE TABLE Grupos (
    Cod nvarchar(10) NOT NULL,
    Descr nvarchar(60) NULL,
    PRIMARY KEY (Cod)
);

-- ERP: families of a group
CREATE TABLE Familia (
    Grupo nvarchar(10) NOT NULL,
    Cod nvarchar(10) NOT NULL,
    Descr nvarchar(60) NULL,
    PRIMARY KEY (Grupo, Cod)
);

-- ERP: sub-families of a family
CREATE TABLE SubFamil (
    Grupo nvarchar(10) NOT NULL,
    Familia nvarchar(10) NOT NULL,
    Cod nvarchar(10) NOT NULL,
    Descr nvarchar(60) NULL,
    PRIMARY KEY (Grupo, Familia, Cod)
);

-- ERP: articles (the columns the system reads)
CREATE TABLE Artigos (
    Codigo nvarchar(25) NOT NULL,
    Nome nvarchar(100) NULL,
    UnBase nvarchar(5) NULL,
    Grupo nvarchar(10) NULL,
    Familia nvarchar(10) NULL,
    SubFamil nvarchar(10) NULL,
    CodRef nvarchar(25) NULL,
    ArtOuDes smallint NULL,
    StDisp double NULL,
    VlrExist double NULL,
    UltPrCom double NULL,
    PVPSIVA double NULL,
    PRIMARY KEY (Codigo)
);

-- Formula library: one VBScript function per row
CREATE TABLE kro_Formulas (
    Nome nvarchar(50) NOT NULL,
    TEXTFUNCAO TEXT NULL
);
-- Not unique: a name whose stored text is empty counts as absent, and saving it adds a row.
CREATE INDEX IX_kro_Formulas_Nome ON kro_Formulas (Nome);

-- Structure sheets: one row per line; flags -1/0
CREATE TABLE kro_FichaEstrutura (
    PRODUTO nvarchar(25) NOT NULL,
    ORDEM nvarchar(255) NULL,
    ID nvarchar(20) NOT NULL,
    PARENT nvarchar(20) NULL,
    GRUPO nvarchar(2) NULL,
    TIPO nvarchar(2) NULL,
    CODIGO nvarchar(25) NULL,
    DESCRICAO nvarchar(100) NULL,
    NOME nvarchar(100) NULL,
    QUANTIDADE double NULL,
    FRMQTD nvarchar(100) NULL,
    FRMAREA nvarchar(100) NULL,
    PERDAS double NULL,
    IMPRIME smallint NULL,
    OBRIGATORIO smallint NULL,
    COMERCIAL smallint NULL,
    ETQIMPRIME smallint NULL,
    OPDEFEITO smallint NULL,
    INFLUENCIAPVP smallint NULL
);

-- Quote door lines
CREATE TABLE kro_OrcPtLin (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Serie nvarchar(10) NULL,
    Ano integer NULL,
    Numero integer NULL,
    GrupoPorta integer NULL,
    Tipo integer NULL,
    Artigo nvarchar(25) NULL,
    Altura double NULL,
    Largura double NULL,
    Padieira double NULL,
    OmbDir double NULL,
    OmbEsq double NULL,
    Quantidade double NULL,
    Area double NULL,
    Espessura double NULL,
    Cara_Id nvarchar(20) NULL,
    Op_Id nvarchar(20) NULL,
    QtdUnitaria double NULL
);

-- Manufacturing orders without a quote
CREATE TABLE kro_OrdensFabrico (
    Serie nvarchar(10) NOT NULL,
    AnoOF nvarchar(4) NOT NULL,
    NoOf integer NOT NULL,
    Artigo nvarchar(25) NULL,
    Qtd double NULL,
    PRIMARY KEY (Serie, AnoOF, NoOf)
);

-- Production programme: rows appended by an explosion
CREATE TABLE kro_Programa (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    PP nvarchar(20) NULL,
    Serie nvarchar(10) NULL,
    NoOF integer NULL,
    ArtigoPai nvarchar(25) NULL,
    ArtigoFilho nvarchar(25) NULL,
    QtdTeorica double NULL,
    QtdReal double NULL,
    AnoPP nvarchar(4) NULL,
    AnoOF nvarchar(4) NULL,
    Armazem nvarchar(10) NULL,
    PrCusto double NULL,
    QtdTemp double NULL,
    Sector nvarchar(20) NULL,
    Dimensao double NULL,
    TipoOrdem integer NULL,
    TipoPP nvarchar(2) NULL,
    Etiqueta smallint NULL
);

-- Article extension: overhead group, door data, default warehouse
CREATE TABLE U_kro_Art (
    CODIGO nvarchar(25) NOT NULL,
    GrpEgf nvarchar(10) NULL,
    PAD double NULL,
    OE double NULL,
    OD double NULL,
    ALT double NULL,
    LARG double NULL,
    ESP double NULL,
    UNA nvarchar(5) NULL,
    SERIE nvarchar(10) NULL,
    AREA double NULL,
    ARMDEF nvarchar(10) NULL,
    PRIMARY KEY (CODIGO)
);

-- Overheads per overhead group
CREATE TABLE kro_CustosGerais (
    GrupoEGF nvarchar(10) NOT NULL,
    MOI double NULL,
    EGF double NULL,
    PRIMARY KEY (GrupoEGF)
);

-- Size rows (Tipo 1) and article door defaults (Tipo 3)
CREATE TABLE kro_Param_Dunsel (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Tipo integer NULL,
    Codigo nvarchar(25) NULL,
    Familia nvarchar(10) NULL,
    SubFamilia nvarchar(10) NULL,
    Modo integer NULL,
    Largura double NULL,
    Altura double NULL,
    QtdMolas double NULL,
    DimMola double NULL,
    MolaEsquerda nvarchar(25) NULL,
    MolaDireita nvarchar(25) NULL,
    Torcao nvarchar(25) NULL,
    Classe integer NULL,
    OD double NULL,
    OE double NULL,
    Pad double NULL
);

CREATE INDEX ix_kro_FichaEstrutura_Produto ON kro_FichaEstrutura (PRODUTO, ORDEM);
CREATE INDEX ix_kro_Param_Dunsel_Codigo ON kro_Param_Dunsel (Tipo, Codigo);
