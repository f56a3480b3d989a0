"""The package's copyright file states the terms of use that the About window shows, word for word.

    copyright_terms.py ABOUT_TEXTS_CPP COPYRIGHT
"""

import re
import sys

source = open(sys.argv[1], encoding="utf-8").read()
# TermsOfUseNotice: adjacent string literals up to the semicolon.
definition = re.search(r"TermsOfUseNotice\s*=\s*((?:\s*\"[^\"]*\")+)\s*;", source)
if definition is None:
    sys.exit("FAILED: no TermsOfUseNotice in " + sys.argv[1])
notice = "".join(re.findall(r"\"([^\"]*)\"", definition.group(1)))

copyright_text = open(sys.argv[2], encoding="utf-8").read()
# The stand-alone License paragraph: its continuation lines up to the first " ." line.
paragraph = re.search(r"^License: (\S+)\n((?: .*\n)+)", copyright_text.split("\n\n", 2)[-1], re.MULTILINE)
if paragraph is None:
    sys.exit("FAILED: no stand-alone License paragraph in " + sys.argv[2])
terms = "".join(line[1:] for line in paragraph.group(2).split(" .\n")[0].splitlines())
if terms != notice:
    sys.exit(f"FAILED: the copyright file's terms\n  {terms}\nare not the About window's\n  {notice}")
print(f"the copyright file's terms ({paragraph.group(1)}) are the About window's terms of use")
