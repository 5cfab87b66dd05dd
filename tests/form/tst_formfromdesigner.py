#!/usr/bin/env python3
"""The Designer round trip of the main form, without Designer.

tools/form-from-designer must carry a form saved by Designer back into the
skeleton and the fragments changing nothing but what the maintainer changed.

- mini/ is a small form in the repository's layout (a skeleton and two
  fragments, one written an element a line, one indented) holding what
  Designer rewrites by itself: a plain widget around a layout, a grid item
  spanning one cell, a spacer, a margin left to the style, a tool box page,
  absolutely placed boxes, a rich text, a palette, a table, pictures.
  designer-saved.ui is that form opened in Designer (5.15), turned to its
  second tab and saved; designer-label.ui is the same after the label
  "Count:" was edited to "Items:" in Designer and saved again.
- The real form (ui/mainform) is written here as Designer lays a file out
  (its indentation, &quot;, 15 decimals, its own property order, the picture
  resource file named), which must come back as no change, and with one label
  changed, as that one line.

Run: tst_formfromdesigner.py <tool> <ui/mainform folder>
"""

import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = None
FORM_DIR = None


def run_tool(form_dir, saved_text):
    """Runs the tool on a copy of form_dir; answers its exit status, its
    output and the new texts of the files it changed {file name: text}."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, 'form')
        shutil.copytree(form_dir, copy)
        saved = os.path.join(tmp, 'saved.ui')
        with open(saved, 'w', encoding='utf-8') as f:
            f.write(saved_text)
        done = subprocess.run([sys.executable, TOOL, '--form-dir', copy, saved],
                              capture_output=True, text=True)
        changed = {}
        for name in sorted(os.listdir(form_dir)):
            with open(os.path.join(form_dir, name), encoding='utf-8', newline='') as f:
                before = f.read()
            with open(os.path.join(copy, name), encoding='utf-8', newline='') as f:
                after = f.read()
            if before != after:
                changed[name] = after
        return done.returncode, done.stdout + done.stderr, changed


def changed_lines(before, after):
    """(lines removed, lines added) between two texts."""
    lines = list(difflib.unified_diff(before.split('\n'), after.split('\n'), lineterm='', n=0))
    return ([l[1:] for l in lines if l.startswith('-') and not l.startswith('---')],
            [l[1:] for l in lines if l.startswith('+') and not l.startswith('+++')])


def fixture(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return f.read()


def designer_layout(form_dir, change=None):
    """The real form assembled as the build does and written as Designer
    writes a file; change (a function) may edit the tree first."""
    with open(os.path.join(form_dir, 'skeleton.ui.in'), encoding='utf-8') as f:
        text = f.read()
    for name in re.findall(r'@FRAG_([A-Za-z0-9_]+)@', text):
        with open(os.path.join(form_dir, name + '.xml'), encoding='utf-8') as f:
            text = text.replace('@FRAG_%s@' % name, f.read())
    root = ET.fromstring(text)
    if change:
        change(root)

    def esc(t):
        return t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')

    def write(e, indent, out):
        attrs = dict(e.attrib)
        if e.tag in ('iconset', 'pixmap'):
            attrs = dict([('resource', '../resources/quarvel.qrc')] + list(attrs.items()))
        head = '<%s%s' % (e.tag, ''.join(' %s="%s"' % (k, esc(v)) for k, v in attrs.items()))
        kids = list(e)
        # Designer's own order: a widget's properties last-first, to show
        # that their order does not matter.
        props = [k for k in kids if k.tag == 'property']
        if props and e.tag == 'widget':
            rest = [k for k in kids if k.tag != 'property']
            kids = props[::-1] + rest
        text = e.text or ''
        if not kids:
            if e.tag == 'double':
                text = '%.15f' % float(text)
            out.append(indent + (head + '/>' if text == '' else '%s>%s</%s>' % (head, esc(text), e.tag)))
            return
        if e.tag == 'iconset':
            inner = ''.join('\n%s <%s>%s</%s>' % (indent, k.tag, esc(k.text or ''), k.tag) for k in kids)
            out.append('%s%s>%s%s</%s>' % (indent, head, inner, esc(kids[-1].tail or '').strip(), e.tag))
            return
        out.append(indent + head + '>')
        for k in kids:
            write(k, indent + ' ', out)
        out.append('%s</%s>' % (indent, e.tag))

    for resources in root.iter('resources'):
        ET.SubElement(resources, 'include', location='../resources/quarvel.qrc')
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    write(root, '', out)
    return '\n'.join(out) + '\n'


def widget(root, name):
    for w in root.iter('widget'):
        if w.get('name') == name:
            return w
    raise KeyError(name)


def relabel(name, text):
    def change(root):
        for prop in widget(root, name).findall('property'):
            if prop.get('name') == 'text':
                prop.find('string').text = text
    return change


class MiniForm(unittest.TestCase):
    """Designer's own saves of the small form."""

    def mini(self):
        return os.path.join(HERE, 'mini')

    def test_unchanged_save_changes_nothing(self):
        status, output, changes = run_tool(self.mini(), fixture('designer-saved.ui'))
        self.assertEqual(status, 0, output)
        self.assertEqual(changes, {}, output)

    def test_edits(self):
        saved = fixture('designer-saved.ui')
        value_line = ('<widget class="QDoubleSpinBox" name="value"><property name="decimals"><number>3</number>'
                      '</property><property name="minimum"><double>0.001</double></property>'
                      '<property name="maximum"><double>1000000000.0</double></property>'
                      '<property name="value"><double>%s</double></property></widget>')
        title = fixture('mini/second.xml').split('\n')
        start = title.index('<widget class="QLabel" name="title">')
        end = title.index('<widget class="QTextEdit" name="notes">')
        cases = [
            # name, the saved file as edited, {file: (text before, text after)}
            ('label edited in Designer', fixture('designer-label.ui'),
             {'second.xml': ('<string>Count:</string>', '<string>Items:</string>')}),
            ('figure on a line of its own',
             saved.replace('<double>0.500000000000000</double>', '<double>2.500000000000000</double>'),
             {'first.xml': (value_line % '0.5', value_line % '2.5')}),
            ('property added',
             saved.replace('<widget class="QSpinBox" name="count">\n',
                           '<widget class="QSpinBox" name="count">\n'
                           '           <property name="toolTip">\n'
                           '            <string>How many</string>\n'
                           '           </property>\n'),
             {'second.xml': ('     <number>99</number>\n    </property>\n',
                             '     <number>99</number>\n    </property>\n'
                             '    <property name="toolTip">\n'
                             '     <string>How many</string>\n'
                             '    </property>\n')}),
            ('widget removed',
             re.sub(r'\n *<widget class="QLabel" name="title">.*?\n      </widget>', '', saved, flags=re.S),
             {'second.xml': ('\n'.join(title[start:end + 1]), title[end])}),
        ]
        for name, edited, expected in cases:
            with self.subTest(name):
                self.assertNotEqual(edited, saved)
                status, output, after = run_tool(self.mini(), edited)
                self.assertEqual(status, 0, output)
                self.assertEqual(sorted(after), sorted(expected), output)
                for file_name, (before, now) in expected.items():
                    original = fixture('mini/' + file_name)
                    self.assertEqual(original.count(before), 1)
                    self.assertEqual(after[file_name], original.replace(before, now))

    def test_refuses_what_it_cannot_carry(self):
        # A page moved in its tab widget holds a fragment: the skeleton's
        # placeholders are moved by hand, and nothing is written.
        saved = fixture('designer-saved.ui')
        root = ET.fromstring(saved)
        tabs = widget(root, 'tabs')
        first = widget(root, 'first')
        tabs.remove(first)
        tabs.append(first)
        status, output, changes = run_tool(self.mini(), ET.tostring(root, encoding='unicode'))
        self.assertEqual(status, 2, output)
        self.assertIn('skeleton.ui.in by hand', output)
        self.assertEqual(changes, {})


class RealForm(unittest.TestCase):
    """The repository's own form, written as Designer writes it."""

    def test_unchanged_form_changes_nothing(self):
        status, output, changes = run_tool(FORM_DIR, designer_layout(FORM_DIR))
        self.assertEqual(status, 0, output)
        self.assertEqual(changes, {}, output)

    def test_one_label_is_one_line(self):
        status, output, changes = run_tool(FORM_DIR, designer_layout(FORM_DIR, relabel('airFlowLB', 'Air flow rate:')))
        self.assertEqual(status, 0, output)
        self.assertEqual(list(changes), ['conversion_airflow.xml'], output)
        with open(os.path.join(FORM_DIR, 'conversion_airflow.xml'), encoding='utf-8', newline='') as f:
            removed, added = changed_lines(f.read(), changes['conversion_airflow.xml'])
        self.assertEqual(len(removed), 1)
        self.assertEqual(added, [removed[0].replace('Air flow:', 'Air flow rate:')])


if __name__ == '__main__':
    TOOL, FORM_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
