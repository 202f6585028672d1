#!/usr/bin/env python3
"""Writes demo.sql, the demo catalogue of sectional doors (SQLite dialect), next to this script.

The catalogue: one group of sectional doors with two families and four sub-families, twelve door
articles with structure sheets, the ERP component articles they use (panels, tracks, seals,
hinges, cables, springs, torsion parts) with stock values and purchase prices, the formula
library, the size rows of every selection, the overhead groups, and a few quotes and manufacturing
orders of the doors for their cover sheets and their explosion into the production programme.
Run it again after changing it; the build embeds the written demo.sql."""
import os

GRUPO = ("PSEC", "Portas seccionadas")
FAMILIAS = [("RES", "Residencial"), ("IND", "Industrial")]
SUBFAMILIAS = [("RES", "LIS", "Painel liso"), ("RES", "CAN", "Painel canelado"),
               ("IND", "STD", "Standard 40 mm"), ("IND", "ISO", "Isolamento reforçado")]

# Components: code, name, unit, group, stock, stock value, last purchase price.
COMPONENTES = [
    ("PNL40L", "Painel sandwich 40 mm liso branco", "M2", 180.0, 4860.0, 27.90),
    ("PNL40M", "Painel sandwich 40 mm liso madeira", "M2", 0.0, 0.0, 34.50),
    ("PNL40C", "Painel sandwich 40 mm canelado", "M2", 95.0, 2707.5, 29.10),
    ("PNL40K", "Painel sandwich 40 mm cassete", "M2", 0.0, 0.0, 36.80),
    ("PNL40W", "Painel sandwich 40 mm canelado largo", "M2", 42.0, 1239.0, 30.20),
    ("PNL60I", "Painel sandwich 60 mm industrial", "M2", 260.0, 9620.0, 38.40),
    ("PNL80F", "Painel sandwich 80 mm frigorífico", "M2", -4.0, -180.0, 47.60),
    ("TAMPA40", "Tampa lateral de painel 40 mm", "UN", 900.0, 585.0, 0.70),
    ("TAMPA60", "Tampa lateral de painel 60 mm", "UN", 400.0, 340.0, 0.90),
    ("DOBINT", "Dobradiça intermédia", "UN", 1200.0, 1560.0, 1.35),
    ("DOBLAT", "Dobradiça lateral com roldana", "UN", 800.0, 2240.0, 2.95),
    ("ROLD", "Roldana de nylon com eixo", "UN", 0.0, 0.0, 1.10),
    ("SUPROLD", "Suporte de roldana superior", "UN", 350.0, 612.5, 1.80),
    ("SUPINF", "Suporte inferior de cabo", "UN", 300.0, 705.0, 2.40),
    ("CALHAV", "Calha vertical galvanizada", "M", 640.0, 3648.0, 5.90),
    ("CALHAH", "Calha horizontal com curva", "M", 420.0, 2856.0, 6.95),
    ("ANGULO", "Perfil angular de fixação", "M", 510.0, 1581.0, 3.20),
    ("SUPCAL", "Suporte de calha", "UN", 1500.0, 1275.0, 0.88),
    ("VEDINF", "Vedante inferior de borracha", "M", 700.0, 1505.0, 2.20),
    ("VEDSUP", "Vedante superior (padieira)", "M", 520.0, 884.0, 1.75),
    ("VEDLAT", "Vedante lateral", "M", 660.0, 990.0, 1.55),
    ("VEIO25", "Veio de torção 25 mm", "M", 150.0, 1425.0, 9.80),
    ("VEIO32", "Veio de torção oco 32 mm", "M", 60.0, 855.0, 14.60),
    ("TAMBOR", "Tambor de cabo", "UN", 220.0, 2376.0, 11.20),
    ("CABO4", "Cabo de aço 4 mm", "M", 2400.0, 1560.0, 0.68),
    ("CABO5", "Cabo de aço 5 mm", "M", 900.0, 837.0, 0.95),
    ("ROLCENT", "Suporte de rolamento central", "UN", 180.0, 1134.0, 6.40),
    ("ROLLAT", "Suporte de rolamento lateral", "UN", 260.0, 1300.0, 5.10),
    ("PARAQ", "Dispositivo paraquedas de cabo", "UN", 140.0, 2450.0, 18.00),
    ("LAC9016", "Lacagem RAL 9016 branco", "M2", 0.0, 0.0, 0.00),
    ("LAC7016", "Lacagem RAL 7016 antracite", "M2", 0.0, 0.0, 4.60),
    ("LAC8014", "Lacagem RAL 8014 castanho", "M2", 0.0, 0.0, 4.90),
    ("LAC9006", "Lacagem RAL 9006 alumínio", "M2", 0.0, 0.0, 5.20),
    ("JANRET", "Janela retangular acrílica", "UN", 75.0, 1391.25, 19.10),
    ("JANOVAL", "Janela oval acrílica", "UN", 40.0, 620.0, 16.20),
    ("JANALU", "Secção envidraçada em alumínio", "M2", 0.0, 0.0, 88.00),
    ("PUXADOR", "Puxador interior e exterior", "UN", 300.0, 1560.0, 5.40),
    ("FECHAD", "Fechadura com puxador", "UN", 120.0, 2796.0, 24.00),
    ("FERROLHO", "Ferrolho lateral", "UN", 200.0, 760.0, 4.10),
    ("PORTINH", "Portinhola de passagem", "UN", 0.0, 0.0, 390.00),
    ("MOTOR", "Motor de teto 800 N", "UN", 12.0, 2280.0, 205.00),
    ("MOTORI", "Motor de veio industrial", "UN", 0.0, 0.0, 640.00),
    ("PARAF", "Parafuso autoperfurante 6,3 x 19", "UN", 50000.0, 1500.0, 0.03),
    ("BUCHA", "Bucha e parafuso de fixação", "UN", 20000.0, 2400.0, 0.13),
    ("SUPTETO", "Suporte de fixação ao teto", "UN", 400.0, 1260.0, 3.40),
    ("ETIQ", "Etiqueta CE e autocolantes", "UN", 1000.0, 450.0, 0.45),
    ("EMBAL", "Embalagem em palete", "UN", 0.0, 0.0, 14.50),
    ("MANUAL", "Manual de montagem", "UN", 500.0, 225.0, 0.50),
    ("KITMONT", "Kit de montagem", "UN", 90.0, 1035.0, 12.00),
]
# Springs (left and right wound) and torsion parts, priced like every component.
MOLAS = [
    ("MOLE50", "Mola de torção 5,0 mm esquerda", 60.0, 1710.0, 29.00),
    ("MOLD50", "Mola de torção 5,0 mm direita", 58.0, 1653.0, 29.00),
    ("MOLE60", "Mola de torção 6,0 mm esquerda", 40.0, 1496.0, 38.00),
    ("MOLD60", "Mola de torção 6,0 mm direita", 0.0, 0.0, 38.50),
    ("MOLE70", "Mola de torção 7,0 mm esquerda", 24.0, 1236.0, 52.00),
    ("MOLD70", "Mola de torção 7,0 mm direita", 22.0, 1133.0, 52.00),
    ("TOR25", "Conjunto de torção 25 mm (cones e tensor)", 80.0, 1008.0, 12.80),
    ("TOR32", "Conjunto de torção 32 mm (cones e tensor)", 30.0, 531.0, 17.90),
]

FORMULAS = {
    "NPaineis": """Function NPaineis()
    Dim n
    n = Int(Ambiente.MD2 / 0.5)
    If n * 0.5 < Ambiente.MD2 Then n = n + 1
    NPaineis = n
End Function""",
    "AreaPainel": """Function AreaPainel()
    AreaPainel = Ambiente.MD1 * NPaineis() * 0.5
End Function""",
    "AreaPorta": """Function AreaPorta()
    AreaPorta = Ambiente.MD1 * Ambiente.MD2
End Function""",
    "DobradicasInt": """Function DobradicasInt()
    Dim colunas
    colunas = Int(Ambiente.MD1 / 1.5)
    If colunas < 1 Then colunas = 1
    DobradicasInt = (NPaineis() - 1) * colunas
End Function""",
    "DobradicasLat": """Function DobradicasLat()
    DobradicasLat = (NPaineis() - 1) * 2
End Function""",
    "CompCalhaHorizontal": """Function CompCalhaHorizontal()
    CompCalhaHorizontal = Ambiente.MD2 - 0.3 + Ambiente.PAD
End Function""",
    "CompVeio": """Function CompVeio()
    CompVeio = Ambiente.MD1 + Ambiente.OME + Ambiente.OMD
End Function""",
    "CompCabo": """Function CompCabo()
    CompCabo = Ambiente.MD2 + Ambiente.PAD + 0.6
End Function""",
    "NSuportesCalha": """Function NSuportesCalha()
    NSuportesCalha = Int((Ambiente.MD2 + Ambiente.PAD) / 0.8) + 1
End Function""",
    "NJanelas": """Function NJanelas()
    NJanelas = Int(Ambiente.MD1 / 0.8)
End Function""",
}

# Door articles: code, name, sub-family (family, sub), panel, end cap, shaft, cable, overhead group,
# extra characteristics (industrial motor, wicket door).
PORTAS = [
    ("RL4001", "Porta seccionada residencial lisa 40 mm", "RES", "LIS", "PNL40L", "TAMPA40", "VEIO25", "CABO4", "RES", False),
    ("RL4002", "Porta seccionada residencial lisa madeira", "RES", "LIS", "PNL40M", "TAMPA40", "VEIO25", "CABO4", "RES", False),
    ("RL4003", "Porta seccionada residencial lisa motorizada", "RES", "LIS", "PNL40L", "TAMPA40", "VEIO25", "CABO4", "RES", True),
    ("RC4001", "Porta seccionada residencial canelada", "RES", "CAN", "PNL40C", "TAMPA40", "VEIO25", "CABO4", "RES", False),
    ("RC4002", "Porta seccionada residencial canelado largo", "RES", "CAN", "PNL40W", "TAMPA40", "VEIO25", "CABO4", "RES", False),
    ("RC4003", "Porta seccionada residencial cassete", "RES", "CAN", "PNL40K", "TAMPA40", "VEIO25", "CABO4", "RESP", True),
    ("IS4001", "Porta seccionada industrial 40 mm", "IND", "STD", "PNL40C", "TAMPA40", "VEIO32", "CABO5", "IND", False),
    ("IS4002", "Porta seccionada industrial com janelas", "IND", "STD", "PNL40C", "TAMPA40", "VEIO32", "CABO5", "IND", True),
    ("IS4003", "Porta seccionada industrial elevação alta", "IND", "STD", "PNL40L", "TAMPA40", "VEIO32", "CABO5", "IND", True),
    ("II6001", "Porta seccionada industrial 60 mm", "IND", "ISO", "PNL60I", "TAMPA60", "VEIO32", "CABO5", "IND", False),
    ("II6002", "Porta seccionada industrial 60 mm portinhola", "IND", "ISO", "PNL60I", "TAMPA60", "VEIO32", "CABO5", "IND", True),
    ("II8001", "Porta seccionada frigorífica 80 mm", "IND", "ISO", "PNL80F", "TAMPA60", "VEIO32", "CABO5", "FRIO", True),
]
# Door defaults (Tipo 3): right jamb, left jamb, lintel.
DEFEITOS_PORTA = {"RL4002": (0.15, 0.15, 0.35), "IS4003": (0.2, 0.2, 1.2), "II8001": (0.25, 0.25, 0.6)}
CUSTOS_GERAIS = [("RES", 12.5, 8.0), ("RESP", 14.0, 8.5), ("IND", 15.0, 10.0), ("FRIO", 19.5, 12.25)]
# Quote door groups: series, year, number, door group, door, height, width, lintel, right jamb, left
# jamb, quantity, thickness, and the options chosen (characteristic, option, quantity). An option
# without an article is kept in the quote but not read by the structure sheet.
ORCAMENTOS = [
    ("ORC", 2026, 1, 1, "RL4001", 2.5, 3.0, 0.35, 0.15, 0.15, 1.0, 0.04,
     [("Cor", "Antracite RAL 7016", 1.0), ("Janelas", "Janelas ovais", 1.0),
      ("Fecho", "Fechadura com puxador", 1.0)]),
    ("ORC", 2026, 1, 2, "RL4003", 2.25, 2.75, 0.3, 0.1, 0.1, 2.0, 0.04,
     [("Cor", "Branco RAL 9016", 1.0), ("Fecho", "Puxador", 1.0), ("Accionamento", "Motorizado", 1.0)]),
    ("ORC", 2026, 2, 1, "IS4002", 3.0, 4.5, 0.5, 0.12, 0.12, 1.0, 0.04,
     [("Cor", "Alumínio RAL 9006", 1.0), ("Janelas", "Janelas retangulares", 1.0),
      ("Fecho", "Ferrolho lateral", 1.0), ("Accionamento", "Motorizado", 1.0), ("Portinhola", "Com portinhola", 1.0)]),
    ("ORC", 2026, 3, 1, "II8001", 3.0, 3.5, 0.6, 0.25, 0.25, 1.0, 0.08,
     [("Cor", "Branco RAL 9016", 1.0), ("Janelas", "Sem janelas", 1.0), ("Fecho", "Fechadura com puxador", 1.0),
      ("Accionamento", "Manual", 1.0), ("Portinhola", "Sem portinhola", 1.0)]),
]
# Manufacturing orders without a quote: series, year, number, door, quantity.
ORDENS_FABRICO = [("OF", "2026", 101, "II6001", 2.0), ("OF", "2026", 102, "RC4001", 1.0)]


def q(texto):
    return "NULL" if texto is None else "'" + str(texto).replace("'", "''") + "'"


def num(valor):
    return "NULL" if valor is None else repr(float(valor))


class Ficha:
    """The lines of one structure sheet, in tree order, with their order texts and keys."""

    def __init__(self, produto):
        self.produto, self.linhas, self.proxima = produto, [], 1

    def linha(self, pai, grupo, tipo, descricao, codigo="", quantidade=1.0, frmqtd="", frmarea="",
              perdas=0.0, defeito=False, etiqueta=False):
        ordinal = 1 + sum(1 for l in self.linhas if l["pai"] is pai)
        ordem = (pai["ordem"] if pai else "") + "%05d." % ordinal
        linha = {"pai": pai, "id": "%d_" % self.proxima, "ordem": ordem, "grupo": grupo, "tipo": tipo,
                 "descricao": descricao, "codigo": codigo, "quantidade": quantidade, "frmqtd": frmqtd,
                 "frmarea": frmarea, "perdas": perdas, "defeito": defeito, "etiqueta": etiqueta}
        self.proxima += 1
        self.linhas.append(linha)
        return linha

    def sql(self):
        for l in sorted(self.linhas, key=lambda l: l["ordem"]):
            yield ("INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, DESCRICAO, NOME, "
                   "QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, COMERCIAL, ETQIMPRIME, OPDEFEITO, "
                   "INFLUENCIAPVP) VALUES (%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, -1, 0, 0, %d, %d, 0);"
                   % (q(self.produto), q(l["ordem"]), q(l["id"]), q(l["pai"]["id"] if l["pai"] else "0_"),
                      q(l["grupo"]), q(l["tipo"]), q(l["codigo"]), q(l["descricao"]), q(l["descricao"]),
                      num(l["quantidade"]), q(l["frmqtd"]), q(l["frmarea"]), num(l["perdas"]),
                      -1 if l["etiqueta"] else 0, -1 if l["defeito"] else 0))

    def opcao(self, caracteristica, opcao):
        """The keys of a characteristic and of one of its options, and the option's article."""
        ct = next(l for l in self.linhas if l["tipo"] == "CT" and l["descricao"] == caracteristica)
        op = next(l for l in self.linhas if l["pai"] is ct and l["descricao"] == opcao)
        return ct["id"], op["id"], op["codigo"]


def caracteristica(f, pai, descricao, opcoes):
    """A characteristic with its options: (description, code, quantity formula, default)."""
    ct = f.linha(pai, "ES", "CT", descricao)
    for desc, codigo, formula, defeito in opcoes:
        f.linha(ct, "ES", "OP", desc, codigo, 1.0, formula, defeito=defeito)


def ficha_porta(porta):
    codigo, _, familia, _, painel, tampa, veio, cabo, _, extras = porta
    industrial = familia == "IND"
    f = Ficha(codigo)
    es = f.linha(None, "ES", "SP", "Estrutura", frmarea="Ambiente.MD1 * Ambiente.MD2")
    pai = f.linha(es, "ES", "SP", "Painéis")
    f.linha(pai, "ES", "AT", "Painel", painel, 1.0, "AreaPainel", perdas=3.0, etiqueta=True)
    f.linha(pai, "ES", "AT", "Tampas laterais", tampa, 0.0, "2 * NPaineis()")
    fer = f.linha(es, "ES", "SP", "Ferragens")
    f.linha(fer, "ES", "AT", "Dobradiças intermédias", "DOBINT", 0.0, "DobradicasInt")
    f.linha(fer, "ES", "AT", "Dobradiças laterais", "DOBLAT", 0.0, "DobradicasLat")
    f.linha(fer, "ES", "AT", "Roldanas", "ROLD", 0.0, 'Ambiente.QuantidadeDoItem("1.2.2.") + 4')
    f.linha(fer, "ES", "AT", "Suportes de roldana superior", "SUPROLD", 2.0)
    f.linha(fer, "ES", "AT", "Suportes inferiores de cabo", "SUPINF", 2.0)
    cal = f.linha(es, "ES", "SP", "Calhas e guias")
    f.linha(cal, "ES", "AT", "Calhas verticais", "CALHAV", 2.0, "", "Ambiente.MD2 + Ambiente.PAD")
    f.linha(cal, "ES", "AT", "Calhas horizontais", "CALHAH", 2.0, "", "CompCalhaHorizontal")
    f.linha(cal, "ES", "AT", "Perfis angulares", "ANGULO", 2.0, "", "Ambiente.MD2 + Ambiente.PAD")
    f.linha(cal, "ES", "AT", "Suportes de calha", "SUPCAL", 0.0, "2 * NSuportesCalha")
    ved = f.linha(es, "ES", "SP", "Vedação")
    f.linha(ved, "ES", "AT", "Vedante inferior", "VEDINF", 1.0, "", "Ambiente.MD1", 5.0)
    f.linha(ved, "ES", "AT", "Vedante superior", "VEDSUP", 1.0, "", "Ambiente.MD1", 5.0)
    f.linha(ved, "ES", "AT", "Vedantes laterais", "VEDLAT", 2.0, "", "Ambiente.MD2 + Ambiente.PAD", 5.0)
    com = f.linha(es, "ES", "SP", "Sistema de compensação")
    f.linha(com, "ES", "AT", "Veio de torção", veio, 1.0, "", "CompVeio")
    f.linha(com, "ES", "AT", "Tambores de cabo", "TAMBOR", 2.0)
    f.linha(com, "ES", "AT", "Cabos de aço", cabo, 2.0, "", "CompCabo", 3.0)
    f.linha(com, "ES", "AT", "Suporte de rolamento central", "ROLCENT", 1.0)
    f.linha(com, "ES", "AT", "Suportes de rolamento laterais", "ROLLAT", 2.0)
    if industrial:
        f.linha(com, "ES", "AT", "Dispositivos paraquedas", "PARAQ", 2.0)
    caracteristica(f, es, "Cor", [("Branco RAL 9016", "LAC9016", "AreaPorta", True),
                                  ("Antracite RAL 7016", "LAC7016", "AreaPorta", False),
                                  ("Castanho RAL 8014", "LAC8014", "AreaPorta", False),
                                  ("Alumínio RAL 9006", "LAC9006", "AreaPorta", False)])
    caracteristica(f, es, "Janelas", [("Sem janelas", "", "", not industrial),
                                      ("Janelas retangulares", "JANRET", "NJanelas", industrial),
                                      ("Janelas ovais", "JANOVAL", "NJanelas", False),
                                      ("Secção envidraçada", "JANALU", "Ambiente.MD1 * 0.5", False)])
    caracteristica(f, es, "Fecho", [("Puxador", "PUXADOR", "", True),
                                    ("Fechadura com puxador", "FECHAD", "", False),
                                    ("Ferrolho lateral", "FERROLHO", "2", False)])
    if extras:
        motor = "MOTORI" if industrial else "MOTOR"
        caracteristica(f, es, "Accionamento", [("Manual", "", "", not codigo.startswith("RL4003")),
                                                ("Motorizado", motor, "", codigo.startswith("RL4003"))])
        caracteristica(f, es, "Portinhola", [("Sem portinhola", "", "", codigo != "II6002"),
                                              ("Com portinhola", "PORTINH", "", codigo == "II6002")])
    div = f.linha(es, "ES", "SP", "Diversos")
    f.linha(div, "ES", "AT", "Parafusos", "PARAF", 0.0,
            '8 * (Ambiente.QuantidadeDoItem("1.2.1.") + Ambiente.QuantidadeDoItem("1.2.2."))', perdas=10.0)
    f.linha(div, "ES", "AT", "Etiquetas", "ETIQ", 1.0)
    f.linha(div, "ES", "AT", "Embalagem", "EMBAL", 1.0)
    f.linha(div, "ES", "AT", "Manual", "MANUAL", 1.0)
    ke = f.linha(None, "KE", "SP", "Kit de Montagem")
    f.linha(ke, "KE", "AT", "Buchas e parafusos", "BUCHA", 0.0, "Int((Ambiente.MD1 + Ambiente.MD2) * 2)")
    f.linha(ke, "KE", "AT", "Suportes de teto", "SUPTETO", 2.0 if not industrial else 4.0)
    f.linha(ke, "KE", "AT", "Kit de montagem", "KITMONT", 1.0)
    return f


def armazem(codigo):
    """Default warehouse of a component: panels in A2, the lacquering services none, the rest in A3."""
    if codigo.startswith("LAC"):
        return None
    return "A2" if codigo.startswith("PNL") else "A3"


def orcamentos(fichas):
    linha = ("INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Altura, Largura, Padieira, "
             "OmbDir, OmbEsq, Quantidade, Area, Espessura, Cara_Id, Op_Id, QtdUnitaria) VALUES "
             "(%s, %d, %d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s);")
    for serie, ano, numero, grupo, porta, alt, larg, pad, od, oe, qtd, esp, opcoes in ORCAMENTOS:
        yield linha % (q(serie), ano, numero, grupo, 0, q(porta), num(alt), num(larg), num(pad), num(od), num(oe),
                       num(qtd), num(alt * larg), num(esp), "NULL", "NULL", "NULL")
        for caracteristica, opcao, quantidade in opcoes:
            ct, op, codigo = fichas[porta].opcao(caracteristica, opcao)
            yield linha % (q(serie), ano, numero, grupo, 1, q(codigo), "NULL", "NULL", "NULL", "NULL", "NULL",
                           "NULL", "NULL", "NULL", q(ct), q(op), num(quantidade))
    for serie, ano, numero, porta, qtd in ORDENS_FABRICO:
        yield "INSERT INTO kro_OrdensFabrico (Serie, AnoOF, NoOf, Artigo, Qtd) VALUES (%s, %s, %d, %s, %s);" % (
            q(serie), q(ano), numero, q(porta), num(qtd))


def classe(area):
    for limite, c in ((5.0, 1), (7.5, 2), (10.5, 3), (14.0, 4)):
        if area <= limite:
            return c
    return 5


def linhas_dimensao(familia, sub):
    """Size rows of a selection: widths 2.0 to 5.0, heights 2.0 to 3.0, with extra spring rows."""
    industrial = familia == "IND"
    for largura in (2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0):
        for altura in (2.0, 2.5, 3.0):
            area = largura * altura
            fio = "50" if area <= 7.5 else ("60" if area <= 11.0 else "70")
            molas = 1.0 if area <= 6.0 and not industrial else 2.0
            torcao = "TOR32" if industrial else "TOR25"
            com_extra = area >= 12.0
            modo = 1 if com_extra or largura != 3.5 else 0
            od = oe = pad = 0.0
            if industrial and altura == 3.0:
                od, oe, pad = 0.12, 0.12, 0.5
            yield (modo, largura, altura, molas, float(fio) / 10, "MOLE" + fio, "MOLD" + fio, torcao,
                   classe(area), od, oe, pad)
            if com_extra:
                yield (2, largura, altura, 1.0, 5.0, "MOLE50", "MOLD50", "", 0, 0.0, 0.0, 0.0)
            if largura == 3.5 and altura == 3.0:
                yield (2, largura, altura, 1.0, 5.0, "MOLE50", "", "", 0, 0.0, 0.0, 0.0)


def catalogo():
    yield "-- The demo catalogue of sectional doors (written by gera_demo.py)."
    yield "INSERT INTO Grupos (Cod, Descr) VALUES (%s, %s);" % (q(GRUPO[0]), q(GRUPO[1]))
    yield "INSERT INTO Grupos (Cod, Descr) VALUES ('COMP', 'Componentes de portas');"
    for cod, descr in FAMILIAS:
        yield "INSERT INTO Familia (Grupo, Cod, Descr) VALUES (%s, %s, %s);" % (q(GRUPO[0]), q(cod), q(descr))
    yield "INSERT INTO Familia (Grupo, Cod, Descr) VALUES ('COMP', 'GER', 'Componentes gerais');"
    for fam, cod, descr in SUBFAMILIAS:
        yield "INSERT INTO SubFamil (Grupo, Familia, Cod, Descr) VALUES (%s, %s, %s, %s);" % (
            q(GRUPO[0]), q(fam), q(cod), q(descr))
    artigo = ("INSERT INTO Artigos (Codigo, Nome, UnBase, Grupo, Familia, SubFamil, CodRef, ArtOuDes, StDisp, "
              "VlrExist, UltPrCom, PVPSIVA) VALUES (%s, %s, %s, %s, %s, %s, %s, 0, %s, %s, %s, %s);")
    for cod, nome, un, st, vlr, ult in COMPONENTES:
        yield artigo % (q(cod), q(nome), q(un), "'COMP'", "'GER'", "''", "''", num(st), num(vlr), num(ult), "NULL")
        if armazem(cod):
            yield "INSERT INTO U_kro_Art (CODIGO, ARMDEF) VALUES (%s, %s);" % (q(cod), q(armazem(cod)))
    for cod, nome, st, vlr, ult in MOLAS:
        yield artigo % (q(cod), q(nome), "'UN'", "'COMP'", "'GER'", "''", "''", num(st), num(vlr), num(ult), "NULL")
    for n, porta in enumerate(PORTAS):
        cod, nome, fam, sub = porta[:4]
        yield artigo % (q(cod), q(nome), "'M2'", q(GRUPO[0]), q(fam), q(sub), "''", "0.0", "0.0", "0.0", "NULL")
        # Made-to-measure variants: referenced to their door, with the ERP's sale prices per square
        # metre, a little lower for the larger sizes.
        for tamanho, (largura, altura) in enumerate(((2.5, 2.0), (3.0, 2.5), (4.0, 3.0))):
            pvp = round((135.0 + 11 * n) * (1.06 - 0.05 * tamanho) * (1.0 + 0.15 * (fam == "IND")), 2)
            yield artigo % (q("%s-%02d%02d" % (cod, largura * 10, altura * 10)),
                            q("%s %.1f x %.1f" % (nome, largura, altura)), "'UN'", q(GRUPO[0]), q(fam), q(sub),
                            q(cod), "0.0", "0.0", "0.0", num(pvp))
        yield "INSERT INTO U_kro_Art (CODIGO, GrpEgf, ARMDEF) VALUES (%s, %s, 'A1');" % (q(cod), q(porta[8]))
    # A door of the selection without a structure sheet: the build skips it.
    yield artigo % ("'RL4009'", "'Porta seccionada lisa (sem ficha)'", "'M2'", q(GRUPO[0]), "'RES'", "'LIS'",
                    "''", "0.0", "0.0", "0.0", "NULL")
    for nome, texto in FORMULAS.items():
        yield "INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (%s, %s);" % (q(nome), q(texto))
    fichas = {porta[0]: ficha_porta(porta) for porta in PORTAS}
    for ficha in fichas.values():
        yield from ficha.sql()
    yield from orcamentos(fichas)
    for grupo, moi, egf in CUSTOS_GERAIS:
        yield "INSERT INTO kro_CustosGerais (GrupoEGF, MOI, EGF) VALUES (%s, %s, %s);" % (q(grupo), num(moi), num(egf))
    param = ("INSERT INTO kro_Param_Dunsel (Tipo, Codigo, Familia, SubFamilia, Modo, Largura, Altura, QtdMolas, "
             "DimMola, MolaEsquerda, MolaDireita, Torcao, Classe, OD, OE, Pad) VALUES "
             "(%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s);")
    for fam, sub, _ in SUBFAMILIAS:
        for modo, larg, alt, molas, dim, me, md, tor, cl, od, oe, pad in linhas_dimensao(fam, sub):
            yield param % (1, q(GRUPO[0]), q(fam), q(sub), modo, num(larg), num(alt), num(molas), num(dim),
                           q(me), q(md), q(tor), cl, num(od), num(oe), num(pad))
    for cod, (od, oe, pad) in DEFEITOS_PORTA.items():
        yield param % (3, q(cod), "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                       "NULL", num(od), num(oe), num(pad))


if __name__ == "__main__":
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.sql")
    with open(destino, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(catalogo()) + "\n")
