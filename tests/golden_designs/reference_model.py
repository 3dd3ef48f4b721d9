#!/usr/bin/env python3
"""Reference model of one EI transformer design, worked from the design formulas.

Written independently of the C++ calculation: it re-derives every figure of a
whole design (core choice, core weight, bobbin window, turns, wires, losses,
temperature rise, fill ratios, regulation, listing) and prints it in the same
sections as `eicalc`, so that its output can serve as the expected output of
the whole-design tests.

Standard library only.  Usage:

    reference_model.py SHEET [ARGS...]     print the output for one sheet
    reference_model.py --generate DIR      (re)write DIR/<name>.expected for
                                           every DIR/<name>.sheet (extra
                                           arguments from DIR/<name>.args)
    reference_model.py --verbose SHEET ... also print the working values of
                                           every pass on standard error

ARGS as for eicalc: --presses N, --answer TEXT (repeatable), --date TEXT,
--then EDITS (repeatable; a sheet file, relative to the sheet's folder, typed
into the sheet before one more press), --cost (one cost sheet prices the
design after the presses and after every --then; printed as [cost]) and
--data DIR (a data set's folder, relative to the sheet's folder: its cores.csv
and stack_only_sizes.csv replace the size tables, its core_choices.csv the
automatic choice, its curve_groups.csv and curve_steps.csv the curve groups,
its steel_grades.csv maps the sheet's steel to a group, its wire_metals.csv the metals'
densities and coefficients; with fill_by_grade 1 in its design_rules.csv
the overall diameters of enamel_grades.csv for the grade 导线牌号 replace the
insulated diameters; not with --cost).

Number rules followed throughout:
- single precision values (Module1: Gc, d10..d90, H, EI, G1..G8; a winding's
  bare diameter and weight) are rounded to float32 after every operation that
  yields a single; a single with a single or a whole constant stays single, a
  single with a double, a decimal constant or a text gives a double;
- powers are double; formulas are evaluated left to right as written;
- Int is the floor; a double is printed with up to 15 significant digits, a
  single with up to 7.
"""

import csv
import math
import os
import re
import struct
import sys

DATE_DEFAULT = "2026年12月22日"


# ---------------------------------------------------------------- numbers

def f32(x):
    """Round a double to the nearest float32 value."""
    return struct.unpack('f', struct.pack('f', x))[0]


def Int(x):
    return float(math.floor(x))


def sq(x):
    """x squared, in double precision."""
    x = float(x)
    return x * x


class Stop(Exception):
    """The calculation stops with a message (bad input or an impossible design)."""


REMEDY = ('铁心太小或负载太重。请按“清  零”后重新计算，让程序选择新的铁心；'
          '或输入更大的铁心尺寸、更粗的导线。')


_NUM = re.compile(r'^[+-]?(\d+\.?\d*|\.\d+)$')


def num(text, what='?'):
    t = text.strip(' \t')
    if not _NUM.match(t):
        raise Stop('not a number in %s: %r' % (what, text))
    return float(t)


def dtext(x):
    """Text of a double: at most 15 significant digits."""
    s = '%.15G' % x
    if 'E' in s or 'N' in s or 'I' in s:
        raise ValueError('number needs an exponent: %r' % x)
    if s == '-0':
        s = '0'
    return s


def stext(x):
    """Text of a single: at most 7 significant digits of the float32 value."""
    v = f32(x)
    s = '%.7G' % v
    if 'E' in s or 'N' in s or 'I' in s:
        raise ValueError('number needs an exponent: %r' % x)
    if s == '-0':
        s = '0'
    return s


def rounded(x, places):
    """x to `places` decimals, halves away from zero (on the double)."""
    scale = 10.0 ** places
    v = x * scale
    r = math.floor(v + 0.5) if v >= 0 else -math.floor(-v + 0.5)
    return r / scale


def shown(x, places):
    """x rounded to `places` decimals, as the documents write it."""
    return dtext(rounded(x, places) or 0.0)


def item(x, single=False):
    """A number item of the listing: one space (or the minus sign) before, one after."""
    t = stext(x) if single else dtext(x)
    return (t if t.startswith('-') else ' ' + t) + ' '


# ---------------------------------------------------------------- the sheet

OPTION_GROUPS = [
    ('Frame1', ['opt14', 'opt15', 'opt16'], 'opt14'),
    ('FrameH18', ['opt3', 'opt4'], 'opt3'),
    ('FrameW11', ['Opt5', 'Opt6'], 'Opt6'),
    ('FrameH22', ['Opt21', 'Opt22'], 'Opt21'),
    ('FrameQ2', ['opt12', 'opt13'], 'opt13'),
    ('FrameS31', ['opt10', 'opt11'], 'opt11'),
    ('FrameS11', ['opt7', 'opt8', 'opt9'], 'opt7'),
]

# (field, default) in record order
_HEAD = [
    ('Text15', '明远电子有限公司'), ('Text29', '03/04/08'), ('Text21', '10000'),
    ('Text3', ''), ('Text4', '021-5555 0123'), ('Text22', '021-5555 0124'),
    ('Text23', '03/04/28'), ('txtQ5', '0'), ('txtRO', ''), ('txtP2', ''),
    ('txtG11', ''), ('TxtEI', '0'), ('txtH', '0'), ('txtB', '0'),
    ('cboE5', '15'), ('cboF1', '50'), ('cboH50', '50'), ('Combo23', '0.5'),
    ('Combo25', 'QZ-1'), ('txtW1', '0'), ('txtd00', '2.12'),
]
_RESULTS = [('txtPm', ''), ('txtPc', ''), ('txtI7', ''), ('txtI1', ''),
            ('txtT', ''), ('txtU21', ''), ('TextK1', ''), ('TextK2', '')]
_PRIMARY_ROWS = [
    ('Text5', 'P1'), ('cboU1', '220'), ('cboC11', '红'), ('txtNpp', '1'),
    ('TextN1', '0'), ('txtd10', '0'), ('TextR1', ''), ('txtG1', ''),
    ('Text6', 'P2'), ('cboC12', '红'), ('cboC13', '红'), ('txtL2', ''),
    ('txtL3', ''), ('TextN24', ''),
    ('Text7', 'P3'), ('Combo2', '红'), ('TextN34', ''),
]


class Row:
    """One secondary row S1..S7 and its fields."""

    def __init__(self, index, label, lab_field, volt, cur, colour, strands,
                 turns, diam, res, weight, u0, ul, m_d, m_g):
        self.index = index          # 1..7 (S1..S7); report number index + 1
        self.label = label
        self.lab_field = lab_field
        self.volt, self.cur, self.colour = volt, cur, colour
        self.strands, self.turns, self.diam = strands, turns, diam
        self.res, self.weight, self.u0, self.ul = res, weight, u0, ul
        self.m_d, self.m_g = m_d, m_g


ROWS = [
    Row(1, 'S1', 'Text8', 'cboU2', 'cboI2', 'Combo3', 'txtNaa', 'TextN2', 'txtd20', 'TextR2', 'txtG2', 'txtU20', 'txtU22', 'd20', 'G2'),
    Row(2, 'S2', 'Text9', 'cboU3', 'cboI3', 'Combo16', 'txtNbb', 'TexTN3', 'txtd30', 'TextR3', 'txtG3', 'txtU30', 'txtU33', 'd30', 'G3'),
    Row(3, 'S3', 'Text10', 'cboU4', 'cboI4', 'Combo17', 'txtNcc', 'TextN4', 'txtd40', 'TextR4', 'txtG4', 'txtU40', 'txtU44', 'd40', 'G4'),
    Row(4, 'S4', 'Text11', 'cboU5', 'cboI5', 'Combo18', 'txtNdd', 'TextN5', 'txtd50', 'TextR5', 'txtG5', 'txtU50', 'txtU55', 'd50', 'G5'),
    Row(5, 'S5', 'Text12', 'cboU6', 'cboI6', 'Combo19', 'txtNee', 'TexTN6', 'txtd60', 'TextR6', 'txtG6', 'txtU60', 'txtU66', 'd60', 'G6'),
    Row(6, 'S6', 'Text13', 'cboU7', 'cboI11', 'Combo20', 'txtNff', 'TextN7', 'txtd80', 'TextR7', 'txtG7', 'txtU70', 'txtU77', 'd80', 'G7'),
    Row(7, 'S7', 'Text114', 'cboU8', 'cboI12', 'Combo21', 'txtNgg', 'TextN8', 'txtd90', 'TextR8', 'txtG8', 'txtU80', 'txtU88', 'd90', 'G8'),
]


def _secondary_fields():
    out = []
    for r in ROWS:
        colour = '红' if r.index == 1 else '蓝'
        volt = '9' if r.index == 1 else '0'
        cur = '0.1' if r.index == 1 else '0'
        out += [(r.lab_field, r.label), (r.volt, volt), (r.cur, cur),
                (r.colour, colour), (r.strands, '1'), (r.turns, ''),
                (r.diam, '0'), (r.res, ''), (r.weight, ''), (r.u0, '0'),
                (r.ul, '0')]
    return out


_OUTSIDE = [('Combo4', '开放'), ('Combo24', '开放'), ('txtH50', '50'),
            ('Text2', ''), ('TextN12', '')]

TEXT_FIELDS = _HEAD + _RESULTS + _PRIMARY_ROWS + _secondary_fields()


class Sheet:
    def __init__(self):
        self.text = {name: default for name, default in TEXT_FIELDS + _OUTSIDE}
        self.group = {g: d for g, _, d in OPTION_GROUPS}
        self.option_group = {o: g for g, opts, _ in OPTION_GROUPS for o in opts}

    def get(self, name):
        return self.text[name]

    def set(self, name, value):
        assert name in self.text, name
        self.text[name] = value

    def selected(self, option):
        return self.group[self.option_group[option]] == option

    def load(self, path):
        with open(path, encoding='utf-8') as fh:
            for n, line in enumerate(fh.read().split('\n'), 1):
                if line == '' or line.startswith('#'):
                    continue
                if '=' not in line:
                    raise SystemExit('%s:%d: malformed line' % (path, n))
                name, value = line.split('=', 1)
                if name in self.text:
                    self.text[name] = value
                elif name in self.group:
                    if value not in self.option_group or self.option_group[value] != name:
                        raise SystemExit('%s:%d: bad option %r' % (path, n, value))
                    self.group[name] = value
                else:
                    raise SystemExit('%s:%d: unknown field %r' % (path, n, name))

    def lines(self):
        out = ['%s=%s' % (name, self.text[name]) for name, _ in TEXT_FIELDS]
        out += ['%s=%s' % (g, self.group[g]) for g, _, _ in OPTION_GROUPS]
        out += ['%s=%s' % (name, self.text[name]) for name, _ in _OUTSIDE]
        return out


MODULE1_ORDER = ['Gc', 'd10', 'd20', 'd30', 'd40', 'd50', 'd60', 'd90', 'd80',
                 'H', 'EI', 'G1', 'G2', 'G3', 'G4', 'G5', 'G6', 'G7', 'G8']


# ---------------------------------------------------------------- tables

# automatic core choice: (size text, stack text, flux text or None, bounds of
# the classes 10, 15, 20, 25, 30; None = the class never takes the choice)
CORE_CHOICES = [
    ('28', '11.5', None, (0.21, 0.3, 0.65, 1, 1.36)),
    ('35', '11.5', None, (0.46, 0.84, 1.5, 2.1, 3.15)),
    ('35', '13.5', None, (0.9, 1.36, 2.12, 3.05, 3.8)),
    ('35', '15.5', None, (1.2, 1.68, 3, 4.1, 5.1)),
    ('41', '13.5', None, (1.785, 3.15, 4.5, 6.3, 7.65)),
    ('41', '16.5', None, (2.63, 4.725, 6.5, 8.9, 12.1)),
    ('41', '20', None, (4.2, 6.825, 9, 13.6, 16.8)),
    ('41', '24.5', None, (5.25, 10.5, 15, 15.7, None)),
    ('41', '26.5', None, (6.3, 11.55, 16, 16.8, None)),
    ('48', '23.5', None, (9.45, 14.7, 17.5, 18.3, 18.3)),
    ('48', '26.5', None, (10.5, 17.85, 20, 21, 21)),
    ('48', '30.5', None, (13.1, 23.1, 23.1, 25, 25)),
    ('57', '19', None, (13.65, 20.1, None, None, None)),
    ('57', '22', None, (16.28, 25.2, 25.2, None, None)),
    ('57', '25', None, (21, 28.35, 28.35, 28.3, 28.3)),
    ('57', '30', None, (27.3, 34.1, 34.1, 34.1, 34.1)),
    ('66', '28', None, (38.9, 38.8, 38.8, 38.8, 38.8)),
    ('66', '32', None, (46.2, 46.2, 46.2, 46.2, 46.2)),
    ('66', '36', None, (49.35, 49.35, 49.35, 49.3, 49.3)),
    ('66', '45', None, (59.85, 66.15, 66.15, 60, 60)),
    ('76.2', '35.5', '1.48', (73.5,) * 5),
    ('76.2', '40.5', '1.42', (85, 85.05, 85.05, 85, 85)),
    ('76.2', '42.5', '1.4', (89.25, 89, 89, 89, 89)),
    ('76.2', '50.5', '1.38', (101, 102, 102, 101, 101)),
    ('85.8', '42', '1.55', (115,) * 5),
    ('76.2', '56.5', '1.55', (120,) * 5),
    ('85.8', '50', '1.55', (130,) * 5),
    ('85.8', '57', '1.55', (145,) * 5),
    ('96', '45', '1.45', (160,) * 5),
    ('96', '50', '1.45', (180,) * 5),
    ('96', '55', '1.45', (200,) * 5),
    ('96', '60', '1.45', (215,) * 5),
    ('96', '65', '1.4', (225,) * 5),
    ('105', '50', '1.4', (230,) * 5),
    ('114', '50', '1.35', (250,) * 5),
    ('105', '65', '1.4', (270,) * 5),
    ('114', '60', '1.3', (300,) * 5),
    ('114', '70', '1.25', (350,) * 5),
    ('114', '80', '1.2', (380,) * 5),
    ('133.2', '60', '1.25', (390,) * 5),
    ('133.2', '65', '1.2', (420,) * 5),
    ('133.2', '70', '1.2', (440,) * 5),
    ('133.2', '75', '1.15', (460,) * 5),
    ('133.2', '80', '1.15', (480,) * 5),
    ('133.2', '85', '1.13', (500,) * 5),
]

# size: overallHeight, tongueWidth, windowWidth, windowHeight, overallWidth,
# magneticPathLength (cm)
CORES = {
    28: (25, 8, 6, 17, 28, 5.85),
    35: (29.5, 9.6, 7.7, 19.5, 35, 6.81),
    41: (33, 13, 8, 21, 41, 8.15),
    48: (40, 16, 8, 24, 48, 8.91),
    54: (45, 18, 9, 27, 54, 10),
    57: (47.5, 19, 9.5, 28.5, 57, 10.58),
    60: (50, 20, 10, 30, 60, 11.14),
    66: (55, 22, 11, 33, 66, 12.26),
    76.2: (63.5, 25.4, 12.7, 38.1, 76.2, 14.15),
    85.8: (71.5, 28.6, 14.3, 42.9, 85.8, 15.93),
    96: (80, 32, 16, 48, 96, 17.83),
    105: (87.5, 35, 17.5, 52.5, 105, 19.5),
    114: (95, 38, 19, 57, 114, 21.17),
    133.2: (111, 44.4, 22.2, 66.6, 133.2, 24.7),
}

STACK_PROMPTS = {
    28: "输入铁芯迭厚 H=(11.5)",
    35: "输入铁芯迭厚 H=(11.5,13.5,15.5)",
    41: "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)",
    48: "输入铁芯迭厚 H=(16,21,23.5,26.5,30.5,34,40)",
    54: "输入铁芯迭厚EI-54 H=(18,22,25)",
    57: "输入铁芯迭厚 H=(19,22,25,30)",
    60: "输入铁芯迭厚 H=(19,22,25,30)",
    66: "输入铁芯迭厚 H=(25,28,32,36,45,50)",
    76.2: "输入铁芯迭厚 H=(24,33,35.5,40.5,42.5,50.5,56.5)",
    85.8: "输入铁芯迭厚 H=(42,45,50,57)",
    96: "输入铁芯迭厚 H=(30,40,45,50,55,60,65)",
    105: "输入铁芯迭厚 H=(50,65)",
    114: "输入铁芯迭厚 H=(40,50,60,70,80)",
    120: "输入铁芯迭厚 H=(60,65,73)",
    133.2: "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)",
}

# core curves: specific iron loss, steps (from B, A/cm, strict)
CURVE_GROUPS = {
    28: (8.4, [(1.02, 4.6), (1.245, 5.04), (1.32, 5.8), (1.37, 6.4),
               (1.395, 6.6), (1.42, 6.7), (1.445, 6.8), (1.47, 7),
               (1.495, 7.2), (1.52, 7.5), (1.545, 8), (1.57, 8.5),
               (1.595, 9), (1.62, 10), (1.645, 11), (1.67, 11.5),
               (1.695, 12.2), (1.72, 13), (1.77, 15), (1.9, 30)]),
    35: (8.1, [(1, 3), (1.225, 3.6), (1.275, 4.2), (1.325, 4.7),
               (1.375, 5.8), (1.41, 6), (1.425, 6.2), (1.451, 6.5),
               (1.475, 8.3), (1.5, 8.2), (1.525, 8.7, True), (1.551, 9.4, True),
               (1.575, 10), (1.61, 10.5), (1.625, 11.5), (1.651, 12),
               (1.675, 14), (1.71, 15), (1.751, 17.9)]),
    41: (8.1, [(1, 3), (1.225, 4), (1.275, 4.8), (1.31, 5.2),
               (1.375, 6.2), (1.41, 6.6), (1.425, 6.8), (1.451, 7),
               (1.475, 7.3), (1.51, 7.5), (1.525, 8), (1.55, 8.5),
               (1.575, 9.5), (1.6, 10.2), (1.625, 12), (1.65, 13),
               (1.7, 17), (1.751, 18.5)]),
    48: (6.6, [(1, 2), (1.225, 2.8), (1.275, 3), (1.325, 3.4),
               (1.351, 3.8), (1.41, 4.4), (1.425, 4.7), (1.451, 4.9),
               (1.475, 5.6), (1.51, 6.1), (1.525, 6.3), (1.551, 6.5),
               (1.575, 7.2), (1.61, 7.5), (1.625, 8.2), (1.651, 8.5),
               (1.675, 9.2), (1.71, 10), (1.75, 12.5)]),
    'large': (6.42, [(1, 2), (1.215, 2.6), (1.25, 2.8), (1.31, 3.2),
                     (1.325, 3.5), (1.351, 3.75), (1.41, 3.9), (1.425, 4.2),
                     (1.451, 4.4), (1.475, 4.7), (1.51, 4.9), (1.525, 5.3),
                     (1.551, 5.5), (1.575, 5.8), (1.61, 6.2), (1.625, 6.8),
                     (1.651, 7), (1.675, 7.7), (1.71, 8), (1.725, 8.7),
                     (1.751, 9)]),
}

FITTING = [  # (bare, from)
    (0.045, 0), (0.05, 0.0684), (0.056, 0.0744), (0.06, 0.079),
    (0.063, 0.082), (0.07, 0.09), (0.08, 0.101), (0.09, 0.111),
    (0.1, 0.121), (0.11, 0.132), (0.12, 0.143), (0.125, 0.148),
    (0.13, 0.154), (0.14, 0.164), (0.15, 0.175), (0.16, 0.187),
    (0.17, 0.202), (0.18, 0.212), (0.19, 0.225), (0.2, 0.235),
    (0.21, 0.247), (0.22, 0.258), (0.23, 0.269), (0.24, 0.279),
    (0.25, 0.289), (0.26, 0.299), (0.27, 0.311), (0.28, 0.321),
    (0.29, 0.332), (0.3, 0.342), (0.31, 0.353), (0.32, 0.364),
    (0.33, 0.374), (0.34, 0.387), (0.35, 0.396), (0.36, 0.411),
    (0.37, 0.421), (0.38, 0.431), (0.39, 0.445), (0.4, 0.46),
    (0.41, 0.47), (0.42, 0.48), (0.43, 0.496), (0.44, 0.507),
    (0.45, 0.512), (0.46, 0.522), (0.47, 0.532), (0.48, 0.543),
    (0.49, 0.554), (0.5, 0.565), (0.51, 0.575), (0.53, 0.595),
    (0.55, 0.617), (0.57, 0.64), (0.59, 0.66), (0.6, 0.671),
    (0.62, 0.691), (0.63, 0.701), (0.64, 0.711), (0.65, 0.72),
    (0.67, 0.74), (0.69, 0.76), (0.7, 0.767), (0.71, 0.777),
    (0.72, 0.797), (0.74, 0.817), (0.75, 0.82), (0.77, 0.84),
    (0.8, 0.873), (0.85, 0.925), (0.9, 0.977), (0.95, 1.03),
    (1, 1.1), (1.04, 1.14), (1.08, 1.18), (1.1, 1.21),
    (1.15, 1.26), (1.2, 1.307), (1.25, 1.357), (1.3, 1.41),
    (1.35, 1.46), (1.4, 1.51), (1.45, 1.56), (1.5, 1.61),
    (1.56, 1.67), (1.6, 1.71), (1.62, 1.73), (1.68, 1.79),
    (1.7, 1.81), (1.74, 1.85), (1.8, 1.91), (1.9, 2.01),
    (2, 2.12), (2.12, 2.24), (2.24, 2.36), (2.36, 2.49),
    (2.5, 2.6),
]

ENAMEL = [  # (from, build)
    (0.05, 0.01), (0.063, 0.011), (0.071, 0.013), (0.089, 0.014), (0.099, 0.015),
    (0.111, 0.017), (0.123, 0.018), (0.14, 0.019), (0.148, 0.02), (0.165, 0.021),
    (0.176, 0.022), (0.188, 0.024), (0.21, 0.026), (0.231, 0.028), (0.259, 0.031),
    (0.289, 0.032), (0.323, 0.034), (0.36, 0.037), (0.403, 0.039), (0.449, 0.041),
    (0.5, 0.044), (0.6, 0.046), (0.627, 0.049), (0.7, 0.052), (0.783, 0.055),
    (0.909, 0.059), (0.985, 0.062), (1.093, 0.064), (1.215, 0.066), (1.352, 0.068),
    (1.519, 0.07), (1.721, 0.072), (1.923, 0.074), (2.135, 0.076), (2.507, 0.078),
]

INSULATED = [  # (up to, bare, insulated)
    (0.045, 0.045, 0.06), (0.05, 0.05, 0.064), (0.056, 0.056, 0.07),
    (0.06, 0.06, 0.075), (0.063, 0.063, 0.078), (0.07, 0.07, 0.085),
    (0.08, 0.08, 0.097), (0.094, 0.09, 0.107), (0.104, 0.1, 0.117),
    (0.114, 0.11, 0.128), (0.124, 0.12, 0.138), (0.129, 0.125, 0.143),
    (0.134, 0.13, 0.15), (0.144, 0.14, 0.159), (0.154, 0.15, 0.171),
    (0.164, 0.16, 0.182), (0.175, 0.17, 0.194), (0.185, 0.18, 0.204),
    (0.195, 0.19, 0.216), (0.205, 0.2, 0.226), (0.215, 0.21, 0.238),
    (0.225, 0.22, 0.248), (0.235, 0.23, 0.261), (0.245, 0.24, 0.271),
    (0.255, 0.25, 0.281), (0.265, 0.26, 0.291), (0.275, 0.27, 0.302),
    (0.285, 0.28, 0.312), (0.295, 0.29, 0.324), (0.305, 0.3, 0.334),
    (0.315, 0.31, 0.344), (0.325, 0.32, 0.354), (0.335, 0.33, 0.366),
    (0.345, 0.34, 0.376), (0.355, 0.35, 0.387), (0.365, 0.36, 0.397),
    (0.375, 0.37, 0.409), (0.385, 0.38, 0.419), (0.395, 0.39, 0.429),
    (0.405, 0.4, 0.439), (0.415, 0.41, 0.449), (0.425, 0.42, 0.459),
    (0.435, 0.43, 0.469), (0.445, 0.44, 0.479), (0.455, 0.45, 0.491),
    (0.465, 0.46, 0.501), (0.475, 0.47, 0.511), (0.485, 0.48, 0.521),
    (0.495, 0.49, 0.531), (0.52, 0.5, 0.544), (0.57, 0.53, 0.574),
    (0.59, 0.55, 0.596), (0.64, 0.6, 0.649), (0.66, 0.62, 0.669),
    (0.67, 0.63, 0.679), (0.68, 0.64, 0.689), (0.69, 0.65, 0.702),
    (0.71, 0.67, 0.722), (0.74, 0.7, 0.746), (0.75, 0.71, 0.756),
    (0.79, 0.75, 0.798), (0.84, 0.8, 0.852), (0.89, 0.85, 0.904),
    (0.94, 0.9, 0.956), (0.99, 0.95, 1.008), (1.04, 1, 1.062),
    (1.14, 1.1, 1.164), (1.19, 1.15, 1.214), (1.24, 1.2, 1.266),
    (1.34, 1.3, 1.368), (1.44, 1.4, 1.468), (1.54, 1.5, 1.57),
    (1.64, 1.6, 1.67), (1.74, 1.7, 1.772), (1.84, 1.8, 1.872),
    (1.94, 1.9, 1.974), (2.05, 2, 2.074), (2.17, 2.12, 2.196),
    (2.29, 2.24, 2.316), (2.41, 2.36, 2.438), (2.55, 2.5, 2.578),
]

# size: dissipation coefficient, turnBaseA, turnBaseC (133.2: C by shape)
BOBBIN_COMMON = {
    28: (1.7, 10.3, 8.5), 35: (1.53, 12.3, 10.3), 41: (1.5, 15.5, 13.5),
    48: (1.4, 18.8, 16.6), 54: (1.3, 21, 18.5), 57: (1.3, 21.8, 19.8),
    60: (1.25, 22.6, 20.6), 66: (1.17, 24.5, 22.7), 76.2: (1.07, 29, 26.5),
    85.8: (1, 32, 29.3), 96: (0.95, 35.7, 33), 105: (0.9, 39, 36),
    114: (0.87, 43, 39.5), 133.2: (0.82, 50, None),
}

# size: equal (w, d), shared (w, d), big/small (big w, big d, small w)
BOBBIN_SIZES = {
    28: ((6.2, 4.55), (14.9, 4.6), (7.5, 4.1, 6.5)),
    35: ((7.4, 5.5), (17.4, 6.3), (8.8, 5.5, 7.5)),
    41: ((7.7, 5.8), (19, 6.25), (9, 5.8, 8.5)),
    48: ((9, 5.8), (21.6, 6.8), (11, 5.8, 9.2)),
    54: ((10.2, 6.2), (23.5, 7.2), (11.2, 6.2, 11.2)),
    57: ((11, 6.9), (25.6, 7.85), (13.3, 6.9, 11.8)),
    60: ((11.7, 7.3), (27, 8.35), (13.5, 7.3, 12.4)),
    66: ((13, 8.3), (30, 9.15), (15.5, 8.3, 13.4)),
    76.2: ((15.4, 8.9), (34.6, 10.7), (17.5, 10.5, 16.1)),
    85.8: ((17.5, 11.3), (40, 12), (19.2, 11.3, 19.2)),
    96: ((20, 12.45), (45, 12.45), (21.5, 14.25, 21)),
    105: ((23, 14), (49, 15.6), (23, 14, 23)),
    114: ((25, 15), (52.8, 15.9), (25.4, 15, 25.4)),
    133.2: ((28, 16), (61, 19), (29, 16, 29)),
}

MATERIALS = {  # density g/cm3, resistance of 1 m of 1 mm wire
    'copper': (8.9, 0.025),
    'cca': (3.1, 0.0339848),
    'aluminium': (2.5, 0.0363364),
}


def by_size(table, ei):
    """Row of a table keyed by size; exact single precision equality."""
    for size, row in table.items():
        if f32(size) == ei:
            return size, row
    return None, None


# ---------------------------------------------------------------- data sets

class Tables:
    """The size tables a design looks up: the built-in ones above, or those of
    a data set's CSV files.  flux and curve_keys are None for the built-in
    rules (thresholds of the size), else a row per size."""

    def __init__(self):
        self.cores = CORES
        self.prompts = STACK_PROMPTS
        self.first_prompt = STACK_PROMPTS[28]
        self.bobbin_common = BOBBIN_COMMON
        self.bobbin_sizes = BOBBIN_SIZES
        self.flux = None
        self.curve_keys = None
        self.core_choices = CORE_CHOICES
        self.curve_groups = CURVE_GROUPS
        self.steel_grades = {}  # (material, thickness) -> curve group key
        self.materials = MATERIALS
        self.fill_by_grade = False
        self.verdict_by_layers = False
        self.grades = {}  # grade, trimmed and in upper case: [(bare, overall)] rising


T = Tables()


def read_csv_rows(path):
    with open(path, encoding='utf-8-sig', newline='') as fh:
        return list(csv.DictReader(fh))


def made_prompt(prompt, stacks):
    """A prompt left empty lists the stack heights."""
    if prompt:
        return prompt
    return '输入铁芯迭厚 H=(' + ','.join(dtext(float(h)) for h in stacks.split(';')) + ')'


def read_data_set(d):
    """The tables of a data set's folder: one core per row of cores.csv, each
    with its own bobbin, flux density and curve group; the sizes with stacks
    and no core of stack_only_sizes.csv."""
    t = Tables()
    t.cores, t.prompts, t.bobbin_common, t.bobbin_sizes = {}, {}, {}, {}
    t.flux, t.curve_keys = {}, {}
    rows = read_csv_rows(os.path.join(d, 'cores.csv'))
    for r in rows:
        def v(column):
            return float(r[column])
        size = v('size')
        t.cores[size] = (v('height'), v('tongue_width'), v('window_width'),
                         v('window_height'), size, v('path_length_cm'))
        t.prompts[size] = made_prompt(r['stack_prompt'], r['stack_heights'])
        t.bobbin_common[size] = (v('dissipation'), v('turn_base_a'),
                                 (v('turn_base_c'), v('turn_base_c_wang')))
        big_depth = v('wang_big_depth')
        small_depth = r.get('wang_small_depth') or ''
        t.bobbin_sizes[size] = (
            (v('equal_width'), v('equal_depth')),
            (v('shared_width'), v('shared_depth')),
            (v('wang_big_width'), big_depth, v('wang_small_width'),
             float(small_depth) if small_depth else big_depth))
        t.flux[size] = v('flux_density')
        group = r['curve_group']
        # the built-in groups' names; a set's own groups are read below
        t.curve_keys[size] = int(group) if group.isdigit() else group
    t.first_prompt = t.prompts[float(rows[0]['size'])]
    stack_only = os.path.join(d, 'stack_only_sizes.csv')
    if os.path.exists(stack_only):
        for r in read_csv_rows(stack_only):
            t.prompts[float(r['size'])] = made_prompt(r['stack_prompt'], r['stack_heights'])
    read_choices_and_steel(d, t, rows)
    metals = os.path.join(d, 'wire_metals.csv')
    if os.path.exists(metals):
        by_option = {'opt14': 'copper', 'opt15': 'cca', 'opt16': 'aluminium'}
        t.materials = {by_option[r['metal']]: (float(r['density']), float(r['resistance_coefficient']))
                       for r in read_csv_rows(metals)}
    rules = os.path.join(d, 'design_rules.csv')
    if os.path.exists(rules):
        for r in read_csv_rows(rules):
            if r['key'] == 'fill_by_grade':
                t.fill_by_grade = r['value'] == '1'
            if r['key'] == 'verdict_by_layers':
                t.verdict_by_layers = r['value'] == '1'
    grades = os.path.join(d, 'enamel_grades.csv')
    if t.fill_by_grade and not os.path.exists(grades):
        raise SystemExit('fill_by_grade without enamel_grades.csv is not modelled')
    if os.path.exists(grades):
        for r in read_csv_rows(grades):
            key = grade_key(r['grade'])
            t.grades.setdefault(key, []).append((float(r['bare_diameter']), float(r['overall_diameter'])))
    return t


def read_choices_and_steel(d, t, core_rows):
    """core_choices.csv: the automatic choice's rows, written to the sheet as
    numbers; curve_groups.csv and curve_steps.csv: groups by name, which the
    cores then name; steel_grades.csv: (铁心材料, 心片厚度) to a group."""
    path = os.path.join(d, 'core_choices.csv')
    if os.path.exists(path):
        t.core_choices = []
        for r in read_csv_rows(path):
            bounds = tuple(None if r['class_%d' % c] == 'never' else float(r['class_%d' % c])
                           for c in (10, 15, 20, 25, 30))
            flux = dtext(float(r['flux_density'])) if r['flux_density'] else None
            t.core_choices.append((dtext(float(r['size'])), dtext(float(r['stack'])), flux, bounds))
    path = os.path.join(d, 'curve_groups.csv')
    if os.path.exists(path):
        t.curve_groups = {}
        for r in read_csv_rows(path):
            t.curve_groups[r['group']] = (float(r['specific_iron_loss']), [])
        for r in read_csv_rows(os.path.join(d, 'curve_steps.csv')):
            t.curve_groups[r['group']][1].append((float(r['from_b']), float(r['force']), r['strict'] == '1'))
        for r in core_rows:
            t.curve_keys[float(r['size'])] = r['curve_group']
    path = os.path.join(d, 'steel_grades.csv')
    if os.path.exists(path):
        for r in read_csv_rows(path):
            group = r['group']
            if group not in t.curve_groups:
                group = group if group == 'large' else int(group)
            t.steel_grades[(r['material'].strip(), float(r['thickness']))] = group


def grade_key(text):
    """A grade as matched: without the spaces around it, ASCII letters upper."""
    text = text.strip(' \t\r\n\u3000')
    return ''.join(c.upper() if 'a' <= c <= 'z' else c for c in text)


# ---------------------------------------------------------------- the cost sheet

# copper price by bare diameter: the last threshold exceeded wins
COPPER_PRICES = [
    (0.04, 57), (0.05, 52), (0.06, 42), (0.07, 37), (0.08, 36.5), (0.09, 35),
    (0.1, 33), (0.11, 32), (0.12, 31), (0.14, 30), (0.16, 29.5), (0.2, 29),
    (0.22, 29), (0.25, 28.5), (0.29, 28), (0.35, 27.5), (0.49, 27.3),
    (0.59, 27), (0.8, 26.5), (1.25, 26.5),
]

# rows: label field and text, diameter, weight, price and cost fields, the
# diameter and weight in Module1
COST_ROWS = [
    ('Text5', 'P1', 'txtd10', 'txtG1', 'txtX1', 'txtJ1', 'd10', 'G1'),
    ('Text8', 'S1', 'txtd20', 'txtG2', 'txtX2', 'txtJ2', 'd20', 'G2'),
    ('Text9', 'S2', 'txtd30', 'txtG3', 'txtX3', 'txtJ3', 'd30', 'G3'),
    ('Text10', 'S3', 'txtd40', 'txtG4', 'txtX4', 'txtJ4', 'd40', 'G4'),
    ('Text11', 'S4', 'txtd50', 'txtG5', 'txtX5', 'txtJ5', 'd50', 'G5'),
    ('Text12', 'S5', 'txtd60', 'txtG6', 'txtX6', 'txtJ6', 'd60', 'G6'),
    ('Text13', 'S6', 'txtd80', 'txtG7', 'txtX7', 'txtJ7', 'd80', 'G7'),
    ('Text114', 'S7', 'txtd90', 'txtG8', 'txtX8', 'txtJ8', 'd90', 'G8'),
]

COST_FIELDS = []
for _label, _text, _d, _g, _x, _j, _md, _mg in COST_ROWS:
    COST_FIELDS += [(_label, _text), (_d, ''), (_g, ''), (_x, '0'), (_j, '0')]
COST_FIELDS += [
    ('TxtEI', '0'), ('txtH', '0'), ('txtRO', ''), ('cboH50', '50'),
    ('txtY4', '0'), ('txtV3', '0'), ('txtG11', '0'), ('txtX12', '1'),
    ('txtG12', '8'), ('txtX13', '0'), ('txtG13', '0'), ('cboX9', '1.5'),
    ('txtQ5', '0'),
]


def table_price(d):
    price = None
    for above, p in COPPER_PRICES:
        if d > f32(above):
            price = float(p)
    return price


class CostSheet:
    """The cost sheet: prices the design that Module1 holds."""

    def __init__(self):
        self.text = {name: default for name, default in COST_FIELDS}
        self.marked = set()     # price fields filled in from the table

    def lines(self):
        return ['%s=%s' % (name, self.text[name]) for name, _ in COST_FIELDS]

    def compute(self, m, date):
        t = self.text
        inputs = [row[4] for row in COST_ROWS] + ['txtG12', 'txtV3', 'txtX12',
                                                  'txtY4', 'txtX13', 'cboX9']
        for f in inputs:
            if num(t[f], f) < 0:
                raise Stop('negative %s' % f)
        prices = [0.0 if row[4] in self.marked else num(t[row[4]]) for row in COST_ROWS]
        t['txtG11'] = stext(m['Gc'])
        for row in COST_ROWS:
            t[row[2]] = stext(m[row[6]])
        t['txtRO'] = date
        t['txtH'] = stext(m['H'])
        t['TxtEI'] = stext(m['EI'])
        for row in COST_ROWS:
            t[row[3]] = stext(m[row[7]])
        chain = True
        total = 0.0
        for i, row in enumerate(COST_ROWS):
            price_field = row[4]
            chain = chain and m[row[6]] != 0
            filled = None
            if chain and prices[i] == 0:
                filled = table_price(m[row[6]])
            if filled is not None:
                prices[i] = filled
                t[price_field] = dtext(filled)
                self.marked.add(price_field)
            elif price_field in self.marked:
                t[price_field] = '0'
                self.marked.discard(price_field)
            if chain:
                cost = Int((m[row[7]] * prices[i] * 0.001 + 0.005) * 100) * 0.01
                total = total + cost
                t[row[5]] = dtext(cost)
            else:
                t[row[5]] = ''
        core_price = num(t['txtG12'])
        core_cost = Int(core_price * f32(m['Gc'] * 100) + 0.5) * 0.01
        t['txtG13'] = dtext(core_cost)
        material = Int((core_cost + total + num(t['txtX12']) + num(t['txtX13'])
                        + num(t['txtV3']) + num(t['txtY4'])) * 100 + 5) * 0.01
        t['txtQ5'] = dtext(material * (1 + num(t['cboX9'])))


# ---------------------------------------------------------------- services

class Services:
    def __init__(self, answers, date):
        self.answers = list(answers)
        self.date = date
        self.prompts = []
        self.surface = []
        self.listing = []
        self.font_size = None

    def prompt(self, text):
        self.prompts.append(text)
        return self.answers.pop(0) if self.answers else ''

    def sheet_print(self, line):
        self.surface.append(line)

    def printer_print(self, line):
        self.listing.append(line)


# ---------------------------------------------------------------- the design

class Finished(Exception):
    def __init__(self, outcome):
        super().__init__(outcome)
        self.outcome = outcome


class Design:
    """One press of the compute command."""

    def __init__(self, sheet, module1, services, log=None):
        self.s = sheet
        self.m = module1
        self.svc = services
        self.log = log

    def note(self, *args):
        if self.log:
            print(*args, file=self.log)

    # -- inputs -------------------------------------------------------
    def n(self, field):
        return num(self.s.get(field), field)

    def read_inputs(self):
        s, m = self.s, self.m
        # every input read (and checked) before anything is written
        for f in ['cboU1', 'cboE5', 'cboF1', 'txtd00', 'txtB', 'txtW1',
                  'txtNpp', 'TxtEI', 'txtH', 'txtd10']:
            self.n(f)
        for r in ROWS:
            for f in (r.volt, r.cur, r.strands, r.diam):
                self.n(f)
        signed = ['cboU1', 'cboE5', 'cboF1', 'txtB', 'txtW1', 'txtd00',
                  'TxtEI', 'txtH', 'txtNpp']
        signed += [f for r in ROWS for f in (r.volt, r.cur, r.strands)]
        for f in signed:
            if self.n(f) < 0:
                raise Stop('negative %s' % f)
        self.U1 = self.n('cboU1')
        if self.U1 <= 0:
            raise Stop('primary voltage')
        if self.n('cboF1') <= 0:
            raise Stop('工作频率必须大于 0。')
        volts = [self.n(r.volt) for r in ROWS]
        if volts[0] == 0 or self.n(ROWS[0].cur) == 0:
            raise Stop('S1 needs a voltage and a current')
        for k in range(1, 7):
            if volts[k] != 0 and volts[k - 1] == 0:
                raise Stop('gap before %s' % ROWS[k].label)
        self.computed = [r for r, v in zip(ROWS, volts) if r.index == 1 or v != 0]
        for r in self.computed:
            if self.n(r.cur) == 0 and self.n(r.diam) == 0:
                raise Stop('%s current 0' % r.label)
        # rows that left the design show the texts of a fresh sheet
        for r in ROWS[1:]:
            if volts[r.index - 1] == 0:
                for f, fresh in ((r.res, ''), (r.weight, ''), (r.u0, '0'), (r.ul, '0')):
                    s.set(f, fresh)
        self.Upct = self.n('cboE5')
        self.typed_reg = self.Upct
        self.Upct_text = s.get('cboE5')
        self.F = self.n('cboF1')
        self.B = self.n('txtB')
        self.W1 = self.n('txtW1')
        self.W1_text = s.get('txtW1')
        self.typed_N1 = self.W1 != 0
        self.d00 = self.n('txtd00')

        m['H'] = f32(self.n('txtH'))
        m['EI'] = f32(self.n('TxtEI'))
        m['d10'] = f32(self.n('txtd10'))
        for r in ROWS:
            m[r.m_d] = f32(self.n(r.diam))
        for r in ROWS:
            if r not in self.computed:
                m[r.m_d] = 0.0
                m[r.m_g] = 0.0

        P2 = 0.0
        for r in ROWS:
            P2 = P2 + self.n(r.volt) * self.n(r.cur)
        self.P2 = P2
        s.set('txtP2', dtext(P2))

    # -- core ---------------------------------------------------------
    def select_core(self):
        m, s = self.m, self.s
        if m['EI'] != 0:
            return
        # the table is rated for 50 Hz; the design itself runs at cboF1
        cls = 0
        for i, c in enumerate((10, 15, 20, 25, 30)):
            if not (c < self.Upct):
                cls = i
                break
        else:
            cls = 0
        best = None
        for choice in T.core_choices:
            bound = choice[3][cls]
            if bound is None or self.P2 > bound:
                continue
            if best is None or bound < best[3][cls]:
                best = choice
        if best is None:
            raise Stop('output power beyond the automatic core choice')
        if by_size(T.cores, f32(float(best[0])))[1] is None:
            raise Stop('chosen core size not in the catalogue')
        size, stack, flux, _ = best
        s.set('TxtEI', size)
        s.set('txtH', stack)
        if flux is not None:
            s.set('txtB', flux)
        m['EI'] = f32(float(size))
        m['H'] = f32(float(stack))
        if flux is not None:
            self.B = float(flux)
        self.note('core choice', size, stack, flux)

    def core_step(self):
        m, s = self.m, self.s
        m['EI'] = f32(self.n('TxtEI'))
        EI = m['EI']
        if m['H'] == 0:
            _, text = by_size(T.prompts, EI)
            if text is None:
                text = T.first_prompt
            answer = num(self.svc.prompt(text), 'stack height prompt')
            if not answer > 0:
                raise Stop('stack height prompt not above 0')
            m['H'] = f32(answer)
        s.set('txtH', stext(m['H']))
        size, row = by_size(T.cores, EI)
        if row is None:
            raise Stop('core size not in the catalogue')
        self.size = size
        oh, tw, ww, wh, ow, mpl = (float(v) for v in row)
        self.tw, self.mpl = tw, mpl
        H = m['H']
        self.coilS = 0.02 * (3.1416 * sq(ww) + 2 * tw * ww + wh * (tw + 3.1416 * ww))
        self.coreS = 0.01 * (2 * H * (ow + oh) - H * ow + 2 * (oh * ow - wh * (tw + 2 * ww)))
        self.ratio = self.coreS / self.coilS
        Gc = Int((ow * oh - 2 * wh * ww) * H * 7.85 * 1e-6 * 1000) * 0.001
        m['Gc'] = f32(Gc)
        s.set('txtG11', stext(m['Gc']))
        self.note('coil %r core %r ratio %r Gc %r' % (self.coilS, self.coreS, self.ratio, m['Gc']))

    # -- bobbin -------------------------------------------------------
    def bobbin(self):
        s, EI = self.s, self.m['EI']
        if s.selected('opt8'):
            shape = 'shared'
        elif s.selected('opt9'):
            shape = 'bigsmall'
        else:
            shape = 'equal'
        self.shape = shape
        size, common = by_size(T.bobbin_common, EI)
        _, sizes = by_size(T.bobbin_sizes, EI)
        coef, A, C = common
        if C is None:
            C = 45.5 if shape == 'bigsmall' else 40
        elif isinstance(C, tuple):  # a data set's row: (C, C of 王字)
            C = C[1] if shape == 'bigsmall' else C[0]
        self.tbA, self.tbC = float(A), float(C)
        if shape == 'equal':
            w, d = sizes[0]
            vals = [w, d]
            caps = ["胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"]
        elif shape == 'shared':
            w, d = sizes[1]
            vals = [w, d]
            caps = ["胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"]
        else:
            # the small section is as deep as the big one unless the row says
            w, d, sw = sizes[2][:3]
            vals = [w, d, sw, sizes[2][3] if len(sizes[2]) > 3 else d]
            caps = ["胶芯绕线宽度(大)(mm)", "胶芯绕线深度(大)(mm)",
                    "胶芯绕线宽度(小)(mm)", "胶芯绕线深度(小)(mm)"]
        vals = [float(v) for v in vals]
        if not s.selected('opt11'):
            for cap, v in zip(caps, vals):
                self.svc.sheet_print(cap + item(v))
            vals = []
            for cap in caps:
                v = num(self.svc.prompt(cap), cap)
                if not v > 0:
                    raise Stop('bobbin size prompt not above 0: %s' % cap)
                vals.append(v)
        self.ww, self.wd = vals[0], vals[1]
        self.small, self.exchanged = None, False
        if shape == 'bigsmall':
            self.small = (vals[2], vals[3])
            self.pwa = vals[0] * vals[1]
            self.swa = vals[2] * vals[3]
            ans = num(self.svc.prompt("初级大=0,次级大=1"), 'section prompt')
            if ans == 1:
                self.pwa, self.swa = self.swa, self.pwa
                self.exchanged = True
        else:
            self.pwa = vals[0] * vals[1]
            self.swa = self.pwa
        self.wuf = 0.45 if shape == 'shared' else 0.9
        self.df = 1.35 * float(coef)
        self.note('bobbin %s ww %r pwa %r swa %r A %r C %r df %r' % (
            shape, self.ww, self.pwa, self.swa, self.tbA, self.tbC, self.df))

    # -- lookups ------------------------------------------------------
    def curves(self, B):
        self.lookups += 1
        key = self.curve_key()
        if key is None:
            return
        loss, steps = T.curve_groups[key]
        self.sil = loss
        for st in steps:
            strict = len(st) > 2 and st[2]
            if (B > st[0]) if strict else (B >= st[0]):
                self.mf = float(st[1])

    def curve_key(self):
        """The curve group of the core's size, or of the sheet's steel."""
        EI = self.m['EI']
        key = None
        if T.curve_keys is not None:
            _, key = by_size(T.curve_keys, EI)
        else:
            for g in (28, 35, 41, 48):
                if EI == g:
                    key = g
            if key is None and EI > 49:
                key = 'large'
        steel = self.steel_key()
        if steel is not None:
            key = steel
        return key

    def steel_key(self):
        """The group of the sheet's 铁心材料 and 心片厚度 in the steel grades."""
        if not T.steel_grades:
            return None
        try:
            thickness = float(self.s.get('Combo23').strip())
        except ValueError:
            return None
        return T.steel_grades.get((self.s.get('cboH50').strip(), thickness))

    def fitting(self, ad):
        for i, (bare, frm) in enumerate(FITTING):
            if (ad > 0) if i == 0 else (ad >= frm):
                self.lk_bare = bare

    def enamel(self, bd):
        for frm, build in ENAMEL:
            if bd >= f32(frm):
                self.lk_build = build

    def insulated(self, bd):
        for upto, bare, ins in INSULATED:
            if bd <= f32(upto):
                self.lk_ins = ins
                self.lk_bare = bare
                if bare == 0.056:
                    self.lk_build = 0.015
                break
        if T.fill_by_grade:
            # the grade's next nominal size at or above the bare diameter
            for bare, overall in T.grades.get(grade_key(self.s.get('Combo25')), []):
                if bd <= f32(bare):
                    self.lk_ins = overall
                    self.filled_by_grade = True
                    break

    # -- windings -----------------------------------------------------
    def compute_turns(self):
        s, m = self.s, self.m
        EI, H = m['EI'], m['H']
        if self.B == 0:
            B = 0.0
            if T.flux is not None:
                _, B = by_size(T.flux, EI)
            else:
                if EI > 0:
                    B = 1.9
                if EI > 34:
                    B = 1.7
                if EI > 40:
                    B = 1.55
                if EI > 85:
                    B = 1.2
            self.B = B
            s.set('txtB', dtext(B))
        F, tw = self.F, self.tw
        tpv = (1 / (4.44 * F * self.B * 0.96 * tw * H)) * 1e6
        N1 = Int(self.U1 * tpv + 0.5)
        N1_text = dtext(N1)
        if self.W1 != 0:
            N1 = self.W1
            N1_text = self.W1_text
            self.B = 0.001 * Int(((self.U1 / (4.44 * F * N1 * 0.96 * tw * H)) * 1e6) * 1000)
            s.set('txtB', dtext(self.B))
        self.N1 = N1
        self.N = {}
        for r in ROWS:
            U = self.n(r.volt)
            self.N[r.index] = Int(((U * N1) / self.U1) * ((self.Upct * 0.01) + 1) + 0.5)
        self.W1 = N1
        self.W1_text = N1_text
        s.set('TextN1', N1_text)
        s.set('txtW1', N1_text)
        if s.selected('opt14'):
            mat = 'copper'
        elif s.selected('opt16'):
            mat = 'aluminium'
        else:
            mat = 'cca'
        self.density, self.rcoef = T.materials[mat]

    def winding_arith(self, turns, sc, bd, build_depth_term):
        """Mean turn, length, resistance and weight of one winding."""
        H = self.m['H']
        turn_base = 3 * self.tbA + f32(2 * H) - self.tbC
        mtl = 0.1 * (turn_base + build_depth_term)
        wl = mtl * turns * 0.001
        R = 0.001 * Int(10000 * wl * self.rcoef / (sc * sq(bd)) + 5)
        mass = self.density * 1000 * 0.7854 * sq(bd) + 1570.8 * self.lk_build * bd
        G = f32(0.01 * Int(wl * mass * sc + 0.5))
        return R, G

    def choose_wire(self, turn_diameter):
        sc = Int(sq(turn_diameter) / sq(self.d00 + 0.07) + 1)
        ad = math.sqrt(sq(turn_diameter) / sc)
        self.fitting(ad)
        return sc, f32(self.lk_bare)

    def primary_winding(self):
        s, m = self.s, self.m
        N1 = self.N1
        if m['d10'] == 0:
            td = math.sqrt(self.wuf * self.pwa / N1)
            sc, bd = self.choose_wire(td)
            s.set('txtNpp', dtext(sc))
            m['d10'] = bd
        else:
            bd = m['d10']
            sc = self.n('txtNpp')
            if sc == 0:
                raise Stop('primary strands 0')
        self.enamel(bd)
        self.insulated(bd)
        if bd > f32(2.55):
            raise Stop('primary diameter beyond the tables')
        self.ins1, self.sc1, self.bd1 = self.lk_ins, sc, bd
        depth = sq(self.lk_ins) * N1 * sc / self.ww
        self.R1, G1 = self.winding_arith(N1, sc, bd, 3.5 * depth)
        m['G1'] = G1
        self.note('P1 N1 %r sc %r bd %r ins %r build %r R1 %r G1 %r' % (
            N1, sc, bd, self.lk_ins, self.lk_build, self.R1, G1))

    def secondaries(self):
        s, m = self.s, self.m
        self.R = {r.index: 0.0 for r in ROWS}
        self.ins = {r.index: 0.0 for r in ROWS}
        self.sc = {}
        self.bd = {}
        areas = []
        if self.shape == 'shared':
            areas.append(sq(self.ins1) * self.N1 * self.sc1)
        for r in ROWS:
            if r.index > 1 and self.n(r.volt) == 0:
                break
            turns = self.N[r.index]
            U, I = self.n(r.volt), self.n(r.cur)
            if m[r.m_d] == 0:
                td = math.sqrt(0.98 * self.wuf * self.swa * U * I / (self.P2 * turns))
                sc, bd = self.choose_wire(td)
                s.set(r.strands, dtext(sc))
                m[r.m_d] = bd
            else:
                bd = f32(self.n(r.diam))
                m[r.m_d] = bd
                sc = self.n(r.strands)
                if sc == 0:
                    raise Stop('%s strands 0' % r.label)
            self.enamel(bd)
            self.insulated(bd)
            if bd > f32(2.55):
                raise Stop('%s diameter beyond the tables' % r.label)
            own = sq(self.lk_ins) * turns * sc
            below = 0.0
            for i, a in enumerate(areas):
                below = a if i == 0 else below + a
            term = 3.5 * (2 * below + own) / self.ww
            R, G = self.winding_arith(turns, sc, bd, term)
            areas.append(own)
            self.R[r.index] = R
            self.ins[r.index] = self.lk_ins
            self.sc[r.index] = sc
            self.bd[r.index] = bd
            m[r.m_g] = G
            s.set(r.diam, stext(bd))
            s.set(r.res, dtext(R))
            s.set(r.weight, stext(G))
            self.note('%s N %r sc %r bd %r ins %r build %r R %r G %r' % (
                r.label, turns, sc, bd, self.lk_ins, self.lk_build, R, G))

    # -- losses -------------------------------------------------------
    def denom(self):
        return 4.44 * self.F * self.N1 * 0.96 * self.tw * self.m['H']

    def iron_loss(self, B):
        return Int(1000 * self.sil * self.m['Gc'] * sq(B / 1.5) * math.pow(self.F / 50, 1.33)) * 0.001

    def block1_and_primary(self):
        s, U1, N1 = self.s, self.U1, self.N1
        rlc = 0.0
        for i, r in enumerate(ROWS):
            t = (self.N[r.index] / N1) * self.n(r.cur)
            rlc = t if i == 0 else rlc + t
        self.rlc = rlc
        # first pass: the typed or default B; later passes: B recomputed from N1
        self.Bx = self.B
        self.curves(self.Bx)
        self.Pc = self.iron_loss(self.B)
        s.set('txtPc', dtext(self.Pc))
        if self.lookups <= 2:
            self.pc = math.sqrt(sq(rlc + self.Pc / U1) + sq(self.magI))
        if self.lookups <= 2:
            self.curves(self.Bx)
        self.primary_winding()
        first = True
        while True:
            self.curves(self.Bx)
            if first:
                # every pass: the no-load current of this pass's B and N1
                first = False
                nlc = Int(10000 * self.mf * self.mpl / N1) * 0.1
                s.set('txtI7', dtext(nlc))
            self.Bx = 1e6 * U1 / self.denom()
            if not self.lookups <= 3:
                break
        while True:
            lfd = 1e6 * (U1 - self.pc * self.R1) / self.denom()
            self.Bx = lfd
            self.curves(lfd)
            self.magI = self.mf * self.mpl / N1
            self.lil = self.iron_loss(lfd)
            self.pc = math.sqrt(sq(self.rlc + self.lil / U1) + sq(self.magI))
            if not self.lookups <= 4:
                break
        self.note('Pc %r lfd %r lil %r pc %r mf %r' % (self.Pc, lfd, self.lil, self.pc, self.mf))
        s.set('txtd10', stext(self.bd1))
        s.set('TextR1', dtext(self.R1))
        s.set('txtG1', stext(self.m['G1']))

    def temperature(self):
        s, m, U1, N1 = self.s, self.m, self.U1, self.N1
        hot = s.selected('Opt5')
        if not hot:
            self.hf = 1.0
        while True:
            hf = self.hf
            tot = sq(self.pc) * self.R1
            for r in ROWS:
                tot = tot + sq(self.n(r.cur)) * self.R[r.index]
            self.Pm = Int(100 * hf * tot) * 0.01
            s.set('txtPm', dtext(self.Pm))
            lil = self.Pc * sq((U1 - self.pc * self.R1) / U1)
            self.magI = self.mf * self.mpl / N1
            self.pc = math.sqrt(sq((self.P2 + lil + self.Pm) / U1) + sq(self.magI))
            s.set('txtI1', dtext(Int(self.pc * 10000) * 0.0001))
            drop = hf * self.pc * self.R1
            if not U1 - drop > 0:
                raise Stop(
                    '初级电阻压降 %s V 已不小于初级电压 %s V（初级电流 %s A，初级电阻 %s Ω），'
                    '设计无法成立：%s' % (dtext(Int(drop * 100 + 0.5) / 100), s.get('cboU1'),
                                   s.get('txtI1'), s.get('TextR1'), REMEDY))
            for r in ROWS:
                U = self.n(r.volt)
                if r.index > 1 and U == 0:
                    break
                I = self.n(r.cur)
                self.N[r.index] = Int(N1 * (U + hf * I * self.R[r.index]) / (U1 - hf * self.pc * self.R1) + 0.5)
            lil = self.Pc * sq((U1 - self.pc * self.R1) / U1)
            self.lil = lil
            for r in ROWS:
                s.set(r.turns, dtext(self.N[r.index]))
            lr = 1.5 * self.ratio * self.Pm / lil
            if lr == 1:
                lsf = 1.0
            elif lr < 1:
                lsf = 0.707 * math.sqrt(1 + lr)
            else:
                lsf = 1.414 * math.sqrt(lr / (1 + lr))
            cwt = m['G1']
            for r in ROWS:
                cwt = f32(cwt + m[r.m_g])
            if s.selected('Opt21'):
                tr = Int(100 * (self.Pm + lil) / (0.001 * self.coilS * self.df * (1 + 1.5 * self.ratio / lsf))) * 0.01
            else:
                Gc = m['Gc']
                tr = Int(100 * 600 * (self.Pm + lil) * (f32(1000 * Gc) + 1.1 * cwt)
                         / ((self.coilS + self.coreS) * (0.59 * cwt + 0.48 * 1000 * Gc))) * 0.0095
            self.tr = tr
            s.set('txtT', dtext(tr))
            self.note('  hf %r Pm %r lil %r pc %r lr %r lsf %r cwt %r tr %r' % (
                hf, self.Pm, lil, self.pc, lr, lsf, cwt, tr))
            if not s.selected('Opt21') and tr > 150:
                self.svc.sheet_print("温升超过150度计算停止")
                raise Finished("温升超过150度计算停止")
            if not hot:
                break
            self.hf = (tr + 274.5) / 254.5
            self.heat_loops += 1
            if not self.heat_loops < 4:
                break

    # -- fit and regulation -------------------------------------------
    def no_load_and_load(self, r):
        U1, N1, hf = self.U1, self.N1, self.hf
        Nk, I, R = self.N[r.index], self.n(r.cur), self.R[r.index]
        U0 = Int((U1 * Nk / N1) * 100) * 0.01
        lv = Int(((U1 - hf * self.pc * self.R1) / N1 * Nk - hf * I * R) * 100) * 0.01
        return U0, lv

    def voltages(self, r):
        U0, lv = self.no_load_and_load(r)
        reg = Int(((U0 - lv) * 100 / U0) * 100) * 0.01
        return U0, lv, reg

    def check_secondaries_positive(self):
        """Every secondary with a voltage needs turns, a no-load and a load voltage above 0."""
        for r in ROWS:
            if self.n(r.volt) == 0:
                continue
            U0, lv = self.no_load_and_load(r)
            for what, v in (('匝数', self.N[r.index]), ('空载电压', U0), ('负载电压', lv)):
                if not v > 0:
                    raise Stop('次级 %s 的%s算得为 %s，不大于 0，设计无法成立：%s'
                               % (r.label, what, dtext(v), REMEDY))

    def fit_and_regulation(self, pass_no):
        s = self.s
        fill1 = self.N1 * self.sc1 * sq(self.ins1)
        fills = []
        for r in ROWS:
            if self.N[r.index] != 0 and r.index in self.sc:
                fills.append(self.N[r.index] * self.sc[r.index] * sq(self.ins[r.index]))
            else:
                fills.append(0.0)
        if self.shape == 'shared':
            tot = fill1
            for f in fills:
                tot = tot + f
            K2 = Int(tot / self.pwa * 100) * 0.01
            K1 = K2
        else:
            K1 = Int(fill1 / self.pwa * 100) * 0.01
            tot = fills[0]
            for f in fills[1:]:
                tot = tot + f
            K2 = Int(tot / self.swa * 100) * 0.01
        self.note('pass %d K1 %r K2 %r' % (pass_no, K1, K2))
        if pass_no > 1 and not (K1 < 1 and K2 < 1):
            s.set('TextK1', dtext(K1))
            s.set('TextK2', dtext(K2))
            self.svc.sheet_print("绕不下")
            raise Finished("绕不下")
        self.check_secondaries_positive()
        self.volt = {}
        U0, lv, reg = self.voltages(ROWS[0])
        self.volt[1] = (U0, lv, reg)
        s.set('txtU22', dtext(lv))
        s.set('txtU20', dtext(U0))
        s.set('TextK1', dtext(K1))
        s.set('TextK2', dtext(K2))
        s.set('txtU21', dtext(reg))
        for r in ROWS[1:]:
            if self.N[r.index] != 0:
                U0k, lvk, regk = self.voltages(r)
                self.volt[r.index] = (U0k, lvk, regk)
                s.set(r.ul, dtext(lvk))
                s.set(r.u0, dtext(U0k))
        new_reg = Int((U0 - lv) * 100 / U0 + 0.5)
        diff = abs(self.Upct - new_reg)
        self.regs += 1
        self.note('pass %d U%% %r U20 %r lv %r reg %r new %r' % (
            pass_no, self.Upct, U0, lv, reg, new_reg))
        if self.regs > 3:
            return True
        if self.lookups >= 10 and diff <= 0.7:
            return True
        self.Upct = new_reg
        return False

    # -- listing ------------------------------------------------------
    def listing(self):
        s, m, P = self.s, self.m, self.svc.printer_print
        sep = '-' * 32
        P(self.svc.date)
        P("  负载磁通密度   B=" + item(self.B) + "T")
        P("  假设电压调整率 U%=" + self.Upct_text + "%")
        P("  实际电压调整率 U2%=" + item(self.volt[1][2]) + "%")
        P("  初  级  电  压 U1 = " + s.get('cboU1') + "V")
        P("  频          率  F = " + s.get('cboF1') + "Hz")
        P("  输  出  功  率 P2=" + item(self.P2) + "w")
        P(sep)
        P(" R1=" + item(self.R1) + "ohm  G1=" + item(m['G1'], True) + "g ")
        P(" D1=" + item(m['d10'], True) + "mm  N1=" +
          (self.press_W1_text if self.typed_N1 else item(self.N1)))
        for r in ROWS:
            k = r.index + 1
            if self.N[r.index] == 0:
                continue
            U0, lv, reg = self.volt[r.index]
            I = s.get(r.cur)
            rl = " R%d=" % k + item(self.R[r.index]) + "ohm  G%d=" % k + item(m[r.m_g], True) + "g "
            dl = " D%d=" % k + item(m[r.m_d], True) + "mm  N%d=" % k + item(self.N[r.index])
            P(sep)
            if r.index == 1:
                P(" U2=" + item(lv) + "V   I2 =" + I + "A")
                P("U20=" + item(U0))
                P(rl)
                P(dl)
            elif r.index == 2:
                P(" U3=" + item(lv) + "V    I3=" + I + "A")
                P("U30=" + item(U0) + " U3%=" + item(reg))
                P(rl)
                P(dl)
            elif r.index == 3:
                P(" U4=" + item(lv) + "V    I4=" + I + "A")
                P(rl)
                P(dl)
                P("U40=" + item(U0) + "U4%=" + item(reg))
            else:
                P(" U%d=" % k + item(lv) + "V    I%d=" % k + I + "A")
                P("U%d0=" % k + item(U0) + "U%d%%=" % k + item(reg))
                P(rl)
                P(dl)
        P(sep)
        P(" 铜    损 Pm=" + item(self.Pm) + "w")
        P(" 铁心重量 Gc=" + item(m['Gc'], True) + "Kg")
        P(" 铁    损 Pc=" + item(self.Pc) + "w")
        if getattr(self, 'filled_by_grade', False):
            P(" 导线外径按导线牌号 " + self.s.get('Combo25') +
              " 的最大外径计算（槽满率、匝长、电阻、铜损、温升）")
        if T.verdict_by_layers:
            P(" 结论按槽满率并按层绕组厚度判定（verdict_by_layers）")

    def grade_overall(self, bd):
        """The overall diameter of 导线牌号's grade at the next nominal size at
        or above the bare diameter; None where its table has none."""
        for bare, overall in T.grades.get(grade_key(self.s.get('Combo25')), []):
            if bd <= f32(bare):
                return overall
        return None

    def layers_too_full(self):
        """The winding card's layers with its default settings: margin 0.2 mm
        at each flange, tightness 0.95, 0.025 mm tape between 层绕 layers,
        0.1 mm after each winding, 密绕 (bare below 0.5 mm) nesting each layer
        0.866 of a diameter over the one below; whether a section's build is
        above 0.9 of its depth, or a winding cannot be laid."""
        big = (self.ww, self.wd)
        if self.shape == 'shared':
            primary, secondary = big, None
        elif self.shape == 'bigsmall':
            primary, secondary = (self.small, big) if self.exchanged else (big, self.small)
        else:
            primary, secondary = big, big
        windings = [(0, self.N1, self.sc1, self.bd1, self.ins1)]
        for r in ROWS:
            if self.N[r.index] != 0 and r.index in self.sc:
                windings.append((r.index, self.N[r.index], self.sc[r.index], self.bd[r.index], self.ins[r.index]))
        sections = [(primary, [w for w in windings if w[0] == 0 or secondary is None])]
        if secondary is not None:
            sections.append((secondary, [w for w in windings if w[0] != 0]))
        for (width, depth), laid in sections:
            if not laid:
                continue
            build = 0.0
            for _, turns, strands, bare, ins in laid:
                d = self.grade_overall(bare) or ins
                per = Int((width - 2 * 0.2) * 0.95 / (strands * d))
                if not 1 <= per <= 10000:
                    return True
                layers = math.ceil(turns / per)
                if layers > 10000:
                    return True
                if round(bare * 1000.0) < 500:
                    build += d * (1 + (layers - 1) * 0.866)
                else:
                    build += layers * d + (layers - 1) * 0.025
                build += 0.1
            if depth <= 0 or build / depth > 0.9:
                return True
        return False

    # -- advice -------------------------------------------------------
    def advice(self):
        """The lines of [advice] after "能绕下": regulation above cboE5 (both
        definitions), ambient 40 + rise above class B's 130, B (to the
        sheet's 0.001 T) above where the last step of its curves starts."""
        lines = []
        for k in sorted(self.volt):
            U0, lv, reg = self.volt[k]
            if reg > self.typed_reg:
                of_load = (U0 - lv) / lv * 100 if lv > 0 else 0.0
                lines.append('建议：S%d 调整率 %s %%（(U0 − U)/U0；按 (U0 − U)/U 为 %s %%），超过调整率 %s %%'
                             % (k, shown(reg, 2), shown(of_load, 2), dtext(self.typed_reg)))
        ambient, limit = 40.0, 130
        if ambient + self.tr > limit:
            lines.append('建议：环境温度 %s ℃ + 温升 %s K = %s ℃，超过 B 级绝缘温度 %d ℃'
                         % (shown(ambient, 1), shown(self.tr, 1), shown(ambient + self.tr, 1), limit))
        key = self.curve_key()
        if key is not None:
            last = T.curve_groups[key][1][-1][0]
            if rounded(self.B, 3) > last:
                lines.append('建议：磁通密度 B %s T，超过铁心曲线最后一级 %s T：曲线达不到，铁损与空载电流在此不可信'
                             % (shown(self.B, 3), dtext(last)))
        return lines

    # -- the press ----------------------------------------------------
    def run(self):
        self.lookups = 0
        self.heat_loops = 0
        self.regs = 0
        self.hf = 0.0
        self.pc = 0.0
        self.magI = 0.0
        self.sil = 0.0
        self.mf = 0.0
        self.lk_bare = 0.0
        self.lk_build = 0.0
        self.lk_ins = 0.0
        self.Bx = 0.0
        # a stopped press leaves sheet, Module1 and surface as they were
        before = (dict(self.s.text), dict(self.s.group), dict(self.m),
                  list(self.svc.surface))
        try:
            return self.press()
        except (Stop, ZeroDivisionError) as e:
            text, group, module1, surface = before
            self.s.text.clear()
            self.s.text.update(text)
            self.s.group.clear()
            self.s.group.update(group)
            self.m.clear()
            self.m.update(module1)
            self.svc.surface[:] = surface
            if isinstance(e, ZeroDivisionError):
                return 'stopped: zero divisor'
            return 'stopped: ' + str(e)

    def press(self):
        try:
            self.read_inputs()
            self.press_W1_text = self.W1_text
            self.select_core()
            self.core_step()
            self.bobbin()
            pass_no = 0
            while True:
                pass_no += 1
                self.note('--- pass', pass_no)
                self.compute_turns()
                self.block1_and_primary()
                self.secondaries()
                self.temperature()
                if self.fit_and_regulation(pass_no):
                    break
            self.note('passes', pass_no)
            if T.verdict_by_layers and self.layers_too_full():
                self.svc.sheet_print("绕不下")
                return "绕不下"
            self.svc.sheet_print("能绕下")
            self.s.set('txtRO', self.svc.date)
            if self.s.selected('opt12'):
                self.svc.font_size = 10
                self.listing()
            return "能绕下"
        except Finished as f:
            return f.outcome


def parse_args(argv):
    presses, answers, date, sheet, thens, cost, data = 1, [], DATE_DEFAULT, None, [], False, None
    i = 0
    while i < len(argv):
        a = argv[i]
        if a == '--presses':
            presses = int(argv[i + 1])
            i += 2
        elif a == '--answer':
            answers.append(argv[i + 1])
            i += 2
        elif a == '--date':
            date = argv[i + 1]
            i += 2
        elif a == '--then':
            thens.append(argv[i + 1])
            i += 2
        elif a == '--cost':
            cost = True
            i += 1
        elif a == '--data':
            data = argv[i + 1]
            i += 2
        elif a.startswith('--'):
            raise SystemExit('unknown option %s' % a)
        else:
            sheet = a
            i += 1
    if cost and data is not None:
        raise SystemExit('--cost with --data is not modelled (its [prices] section)')
    return presses, answers, date, sheet, thens, cost, data


def run_sheet(path, args, log=None):
    global T
    presses, answers, date, _, thens, priced, data = parse_args(args)
    T = Tables() if data is None else read_data_set(os.path.join(os.path.dirname(path), data))
    sheet = Sheet()
    sheet.load(path)
    module1 = {k: 0.0 for k in MODULE1_ORDER}
    svc = Services(answers, date)
    cost = CostSheet() if priced else None

    def price():
        if cost is None:
            return
        try:
            cost.compute(module1, date)
        except Stop as e:
            print('cost: %s' % e, file=sys.stderr)

    outcome, design = None, None
    for _ in range(presses):
        design = Design(sheet, module1, svc, log)
        outcome = design.run()
    price()
    for edits in thens:
        sheet.load(os.path.join(os.path.dirname(path), edits))
        design = Design(sheet, module1, svc, log)
        outcome = design.run()
        price()
    out = ['[outcome]', outcome, '[prompts]'] + svc.prompts
    out += ['[surface]'] + svc.surface
    out += ['[sheet]'] + sheet.lines()
    out += ['[module1]'] + ['%s=%s' % (k, stext(module1[k])) for k in MODULE1_ORDER]
    if svc.listing:
        out += ['[listing]'] + svc.listing
    advice = design.advice() if outcome == '能绕下' else []
    if advice:
        out += ['[advice]'] + advice
    if cost is not None:
        out += ['[cost]'] + cost.lines()
    return '\n'.join(out) + '\n'


def read_args_file(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as fh:
        return [ln for ln in fh.read().split('\n') if ln != '']


def main(argv):
    log = None
    if argv and argv[0] == '--verbose':
        log = sys.stderr
        argv = argv[1:]
    if len(argv) == 2 and argv[0] == '--generate':
        d = argv[1]
        for name in sorted(os.listdir(d)):
            if not name.endswith('.sheet'):
                continue
            base = os.path.join(d, name[:-len('.sheet')])
            text = run_sheet(base + '.sheet', read_args_file(base + '.args'), log)
            with open(base + '.expected', 'w', encoding='utf-8') as fh:
                fh.write(text)
            print('%-28s %s' % (name, text.split('\n')[1]))
        return 0
    if not argv:
        print(__doc__)
        return 2
    sheet = argv[0]
    args = argv[1:]
    if not args:
        args = read_args_file(os.path.splitext(sheet)[0] + '.args')
    sys.stdout.write(run_sheet(sheet, args, log))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
