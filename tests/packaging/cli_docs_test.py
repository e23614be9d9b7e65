#!/usr/bin/env python3
"""The manual page and the bash completion of tunarium-cli against the program's own help.

Usage: cli_docs_test.py TUNARIUM-CLI SOURCE-DIR

Every subcommand and option that "tunarium-cli --help" and "tunarium-cli SUB --help" list must
have an entry in packaging/man/tunarium-cli.1.in and in packaging/completion/tunarium-cli, and
neither may name one the program does not have. The completion's column names must be the
grid's captions in src/core/views/columns.h. Each difference is printed with what to add.
"""
import pathlib
import re
import subprocess
import sys

MANUAL = "packaging/man/tunarium-cli.1.in"
COMPLETION = "packaging/completion/tunarium-cli"
COLUMNS = "src/core/views/columns.h"


def help_sections(program, *args):
    """Sections of CLI11's help text: {"Options": [first columns], "Subcommands": [...]}."""
    text = subprocess.run([program, *args, "--help"], check=True, capture_output=True,
                          text=True).stdout
    sections, current = {}, None
    for line in text.splitlines():
        header = re.fullmatch(r"(\w+):", line)
        if header:
            current = sections.setdefault(header.group(1), [])
        elif current is not None and line.startswith("  ") and line.strip():
            current.append(re.match(r"\s+(.*?)(?:\s{2,}|$)", line).group(1))
        elif not line.strip():
            current = None
    return sections


def cli_options(first_columns):
    """{option: takes_value} from the Options section's first columns ("--node TEXT")."""
    options = {}
    for column in first_columns:
        names = re.findall(r"--[\w-]+", column.split(" ")[0])
        takes_value = " " in column
        for name in names:
            if name != "--help":
                options[name] = takes_value
    return options


def manual_entries(text):
    """(top-level options, {subcommand: options mentioned in its entry})."""
    text = text.replace("\\-", "-")
    sections = re.split(r"^\.SH\s+", text, flags=re.MULTILINE)
    by_name = {s.split("\n", 1)[0].strip().strip('"'): s for s in sections[1:]}
    top = set(re.findall(r"--[\w-]+", by_name.get("OPTIONS", "")))
    subcommands = {}
    for entry in re.split(r"^\.SS\s+", by_name.get("SUBCOMMANDS", ""), flags=re.MULTILINE)[1:]:
        name = entry.strip().strip('"').split()[0]
        subcommands[name] = set(re.findall(r"--[\w-]+", entry))
    return top, subcommands


def completion_tables(text):
    """(top-level options, {subcommand: options}, {subcommand: argument kind}, flags,
    {subcommand: its own flags}, columns)."""
    def table(name):
        body = re.search(r"declare -gA " + name + r"=\((.*?)\n\)", text, re.DOTALL)
        return dict(re.findall(r'\[([\w-]+)\]="?([^"\n]*)"?', body.group(1))) if body else {}

    def words(name):
        found = re.search(r"^" + name + r'="([^"]*)"', text, re.MULTILINE)
        return found.group(1).split() if found else []

    options = {k: set(v.split()) for k, v in table("_tunarium_cli_options").items()}
    own_flags = {k: set(v.split()) for k, v in table("_tunarium_cli_subcommand_flags").items()}
    return (set(words("_tunarium_cli_top_options")), options, table("_tunarium_cli_arguments"),
            set(words("_tunarium_cli_flags")), own_flags, words("_tunarium_cli_sort_columns"),
            words("_tunarium_cli_find_columns"))


def grid_captions(text):
    body = re.search(r"kColumnCaptions = \{(.*?)\};", text, re.DOTALL).group(1)
    return [c.strip() for c in re.findall(r'"([^"]*)"', body)]


def main():
    program, source = sys.argv[1], pathlib.Path(sys.argv[2])
    faults = []
    top_help = help_sections(program)
    subcommands = [column.split()[0] for column in top_help.get("Subcommands", [])]
    if not subcommands:
        faults.append("tunarium-cli --help lists no subcommands")
    top_options = set(cli_options(top_help.get("Options", []))) | {"--help"}
    sub_options = {s: cli_options(help_sections(program, s).get("Options", []))
                   for s in subcommands}

    man_top, man_subs = manual_entries((source / MANUAL).read_text(encoding="utf-8"))
    comp_top, comp_subs, comp_args, all_flags, own_flags, sort_columns, find_columns = completion_tables(
        (source / COMPLETION).read_text(encoding="utf-8"))

    for where, top in ((MANUAL + " OPTIONS", man_top), (COMPLETION + " _tunarium_cli_top_options",
                                                          comp_top)):
        for option in sorted(top_options - top):
            faults.append(f"{where}: lacks the option {option}")
        for option in sorted(top - top_options):
            faults.append(f"{where}: names {option}, which tunarium-cli does not have")

    for name in subcommands:
        options = sub_options[name]
        if name not in man_subs:
            faults.append(f"{MANUAL}: no entry for the subcommand '{name}' "
                          f"(add a .SS entry under SUBCOMMANDS)")
        else:
            for option in sorted(set(options) - man_subs[name]):
                faults.append(f"{MANUAL}: the entry of '{name}' lacks its option {option}")
            for option in sorted(man_subs[name] - set(options)):
                faults.append(f"{MANUAL}: the entry of '{name}' names {option}, "
                              f"which '{name}' does not have")
        if name not in comp_subs:
            faults.append(f"{COMPLETION}: _tunarium_cli_options has no line for '{name}'")
        else:
            for option in sorted(set(options) - comp_subs[name]):
                faults.append(f"{COMPLETION}: _tunarium_cli_options[{name}] lacks {option}")
            for option in sorted(comp_subs[name] - set(options)):
                faults.append(f"{COMPLETION}: _tunarium_cli_options[{name}] names {option}, "
                              f"which '{name}' does not have")
        if name not in comp_args:
            faults.append(f"{COMPLETION}: _tunarium_cli_arguments has no line for '{name}'")
        comp_flags = all_flags | own_flags.get(name, set())
        for option, takes_value in sorted(options.items()):
            if takes_value and option in comp_flags:
                faults.append(f"{COMPLETION}: {option} of '{name}' takes a value but is listed "
                              f"in _tunarium_cli_flags")
            if not takes_value and option not in comp_flags:
                faults.append(f"{COMPLETION}: {option} of '{name}' takes no value; "
                              f"add it to _tunarium_cli_flags")
    for name in sorted(set(man_subs) - set(subcommands)):
        faults.append(f"{MANUAL}: has an entry for '{name}', which tunarium-cli does not have")
    for name in sorted((set(comp_subs) | set(comp_args)) - set(subcommands)):
        faults.append(f"{COMPLETION}: has a line for '{name}', which tunarium-cli does not have")

    captions = grid_captions((source / COLUMNS).read_text(encoding="utf-8"))
    if sort_columns != captions[1:13]:
        faults.append(f"{COMPLETION}: _tunarium_cli_sort_columns should be {captions[1:13]}")
    if find_columns != captions[1:10]:
        faults.append(f"{COMPLETION}: _tunarium_cli_find_columns should be {captions[1:10]}")

    for fault in faults:
        print(fault)
    if not faults:
        print(f"manual and completion: {len(subcommands)} subcommands in step with tunarium-cli")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
