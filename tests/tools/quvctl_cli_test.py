# SPDX-License-Identifier: LGPL-3.0-or-later
"""quvctl for people: words in, lines and exit status out. Usage: quvctl_cli_test.py QUVCTL"""

import fcntl
import json
import os
import pty
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import unittest
import xmlrpc.client

import quvctl_process
from quvctl_process import run, start

REQUIRED_FLAGS = """offline_pressed board_not_initialized startup resetting BL_active BL_memory_resetting BL_fw_update
    conf_writing hw_error conf_error process_error stop_process emergency_pressed can_present shelf_up shelf_down tinting
    recirculating stirring valve_on cap_open bellow_up no_24_voltage no_48_voltage punching""".split()


def status(**changes):
    return {"disp_status": 1, **dict.fromkeys(REQUIRED_FLAGS, False), **changes}


def envelope(value, ret_code=0, info="GET_STATUS command executed successfully!", errors=()):
    return quvctl_process.envelope(value, ret_code, info, errors)


class Driver(quvctl_process.ScriptedDriver):
    """A driver of another make: answers each call with what it was told to, and remembers what it was asked."""

    def __init__(self, reply, port=0):
        self.reply = reply
        self.requests = []
        self.started = []  # requests that nobody waits for
        super().__init__(port)

    def execute(self, *params):
        return self.take(self.requests, params)

    def start(self, *params):
        return self.take(self.started, params)

    def take(self, requests, params):
        requests.append(list(params))
        if isinstance(self.reply, Exception):
            raise self.reply
        return self.reply


class CliTest(unittest.TestCase):
    maxDiff = None

    def done(self, *words):
        code, out, err = run(*words)
        self.assertEqual((code, err), (0, ""))
        return out

    def refused(self, *words):
        code, out, err = run(*words)
        self.assertEqual((code, out), (1, ""), err)
        return err

    def wrong(self, *words):
        code, out, err = run(*words)
        self.assertEqual((code, out), (2, ""), err)
        return err


class General(CliTest):
    def test_help(self):
        overview = self.done("help")
        self.assertEqual(self.done("--help"), overview)
        self.assertEqual(self.done("-h"), overview)
        for name in ["list", "show", "encode", "decode", "call", "ticket", "tint", "config", "watch", "batch",
                     "machine", "explain", "status", "errors", "sensors", "circuits", "stir", "recirculate", "clean", "mix",
                     "move", "refill", "stop"]:
            self.assertRegex(overview, rf"(?m)^  {name} ")
            text = self.done("help", name)
            self.assertTrue(text.startswith(f"Usage: quvctl {name} [options]"), text)
            self.assertEqual(self.done(name, "--help"), text)

    def test_version(self):
        self.assertRegex(self.done("--version"), r"^quvctl \d+\.\d+\.\d+\n$")

    def test_short_options(self):
        for name in ["list", "tint", "batch"]:
            self.assertEqual(self.done(name, "-h"), self.done("help", name))
        self.assertEqual(self.done("-V"), self.done("--version"))

    def test_help_is_as_wide_as_the_terminal(self):
        for columns in [40, 60, 72, 100]:
            for words in [["help"], *(["help", name] for name in ["list", "show", "encode", "decode", "call", "ticket",
                                                                 "tint", "config", "watch", "batch", "machine", "explain", "status", "errors",
                                                                 "sensors", "circuits", "stir", "recirculate", "clean", "mix",
                                                                 "move", "refill", "stop"])]:
                code, out, err = run(*words, env={**os.environ, "COLUMNS": str(columns)})
                self.assertEqual((code, err), (0, ""))
                self.assertEqual([line for line in out.split("\n") if len(line) > columns], [], (columns, words))
                if words == ["help", "call"]:  # a text of several lines uses the width
                    self.assertGreater(max(map(len, out.split("\n"))), columns - 12)
        self.assertLessEqual(max(map(len, self.done("help", "tint").split("\n"))), 80)  # nobody tells a width

    def test_one_dash(self):
        for words, text in [(["tint", "-B=5"], 'there is no option "-B=5"; did you mean "B=5"?'),
                            (["tint", "A=1", "-KX=2.5"], 'there is no option "-KX=2.5"; did you mean "KX=2.5"?'),
                            (["tint", "-B", "5"], 'there is no option "-B"'),
                            (["list", "-json"], 'there is no option "-json"; did you mean "--json"?')]:
            self.assertEqual(self.wrong(*words), f"quvctl: {text} (see quvctl help)\n")

    def test_wrong_usage(self):
        self.assertEqual(self.wrong(), "quvctl: a subcommand is missing (see quvctl help)\n")
        self.assertEqual(self.wrong("fly"), 'quvctl: there is no subcommand "fly" (see quvctl help)\n')
        for option in ["-v", "--quiet"]:
            self.assertEqual(self.wrong(option, "call", "GET_STATUS"),
                             f'quvctl: there is no subcommand "{option}"; options stand behind the subcommand (see quvctl help)\n')
        self.assertEqual(self.wrong("show"), "quvctl: show needs NAME (see quvctl help)\n")
        self.assertEqual(self.wrong("show", "TINT", "PACK"), 'quvctl: unexpected "PACK" (see quvctl help)\n')
        self.assertEqual(self.wrong("list", "--wings"), "quvctl: Unknown option 'wings'. (see quvctl help)\n")
        self.assertEqual(self.wrong("list", "--kind", "fast"),
                         "quvctl: --kind is one of: serial, configuration, special, scale (see quvctl help)\n")
        self.assertEqual(self.wrong("list", "--family", "3"),
                         "quvctl: --family takes a number from 1 to 2 (see quvctl help)\n")
        self.assertEqual(self.wrong("call", "GET_STATUS", "--port", "65536"),
                         "quvctl: --port takes a number from 1 to 65535 (see quvctl help)\n")
        self.wrong("call", "GET_STATUS", "--timeout", "nan")
        self.wrong("watch", "--count", "-1")
        self.wrong("help", "fly")

    def test_texts_quote_what_is_needed(self):
        long = "x" * 1000
        formula = json.dumps({"formula_type": 4, "quantity_unit": 3, "ids": ["B"], "quantities": [1], "queue_" + long: 1})
        for words in [(long,), ("help", long), ("help", "tint", long), ("list", long), ("list", "--" + long),
                      ("list", "--mashine", "--" + long), ("list", "-" + long), ("list", "--kind", long),
                      ("tint", f"-{long}=5"), ("tint", long), ("tint", long + "=1", "--by", "position"),
                      ("tint", long + "=0"), ("tint", long + "=0.2", "--unit", "strokes"), ("tint", "{}", long),
                      ("tint", '{"formula_type":' + long), ("tint", formula), ("show", long), ("encode", long),
                      ("encode", "GET_STATUS", "position=1", long), ("encode", "GET_STATUS", long + "=1"),
                      ("encode", "GET_STATUS", '["' + long), ("encode", "GET_STATUS", long), ("encode", "RESET", long),
                      ("encode", "TINT", '{"formula_' + long + '":1}'), ("decode", long, "0"), ("decode", "GET_STATUS", long),
                      ("decode", "GET_STATUS", "0", "--args", long), ("config", long, "file"), ("explain", long),
                      ("call", "GET_STATUS", "--port", long), ("call", "GET_STATUS", "--host", "/" + long),
                      ("call", "GET_STATUS", "--host", "https://" + long), ("call", "GET_STATUS", "--host", "shop:" + long)]:
            code, out, err = run(*words)
            self.assertIn(code, (1, 2), words)
            self.assertEqual(out, "", words)
            self.assertNotIn("x" * 41, err, words)
        self.assertEqual(self.wrong("explain", "fly" + long),
                         f'quvctl: "fly{"x" * 37}..." is no code of a refusal, such as DE00060 or 60 (see quvctl help)\n')

    def test_what_may_have_been_meant(self):
        for words, error in [
                (("shwo", "TINT"), 'there is no subcommand "shwo"; did you mean "show"?'),
                (("ENCODE",), 'there is no subcommand "ENCODE"; did you mean "encode"?'),
                (("help", "tnit"), 'there is no subcommand "tnit"; did you mean "tint"?'),
                (("list", "--jsn"), "Unknown option 'jsn'; did you mean \"--json\"?"),
                (("list", "--wings", "--mashine", "none"), 'Unknown options: wings, mashine; did you mean "--machine"?'),
                (("config", "pul", "x"), 'config has pull, push and diff, not "pul"; did you mean "pull"?')]:
            self.assertEqual(self.wrong(*words), f"quvctl: {error} (see quvctl help)\n")

    def test_names_of_commands_that_may_have_been_meant(self):
        self.assertEqual(self.refused("show", "GET_STATSU"),
                         'quvctl: the catalogue has no command "GET_STATSU"; did you mean "GET_STATUS"?\n')
        self.assertEqual(self.refused("show", "get_status"),
                         'quvctl: the catalogue has no command "get_status"; did you mean "GET_STATUS"?\n')
        self.assertEqual(self.refused("show", "STATUS"), 'quvctl: the catalogue has no command "STATUS"\n')
        self.assertEqual(self.refused("encode", "TNIT", "{}"),
                         'DE00337: Command type not recognized; did you mean "TINT" or "INIT"?\n')
        meant = 'DE00337: Command type not recognized; did you mean "TINT"?\n'
        for words in [("encode", "tint", "--json"), ("decode", "tint", "0", "--json")]:
            code, out, err = run(*words)
            self.assertEqual((code, json.loads(out)["code"], err), (1, "DE00337", meant))
        self.assertEqual(self.refused("decode", "tint", "0"), meant)
        self.assertEqual(self.refused("call", "tint"), meant)
        self.assertEqual(self.refused("encode", "--form", "list", "GET_ERORS"),
                         'DE00441: Command type not recognized; did you mean "GET_ERRORS"?\n')
        self.assertRegex(self.refused("show", "GET_XXXX_LIST"),  # many are as near as these
                         r'did you mean "GET_[A-Z]+_LIST", "GET_[A-Z]+_LIST" or "GET_[A-Z]+_LIST"\?\n$')

    def test_output_that_cannot_be_written(self):
        with Driver(envelope(status())) as driver:
            port = ["--port", str(driver.port)]
            for words in (["list"], ["show", "TINT"], ["show", "--markdown"], ["help"], ["help", "tint"], ["--version"],
                          ["encode", "GET_STATUS"], ["decode", "GET_STATUS", *"9 0 1 C 40 4 8 40 5 F5 4".split()],
                          ["call", "GET_STATUS", *port], ["watch", "--interval", "0.01", *port], ["machine", "dispenser"],
                          ["explain", "DE00298"], ["batch"]):
                with open("/dev/full", "w", encoding="utf-8") as full:
                    result = subprocess.run([quvctl_process.PROGRAM, *words], input=b"{}\n", stdout=full,
                                            stderr=subprocess.PIPE, timeout=30, check=False)
                self.assertEqual((result.returncode, result.stderr),
                                 (1, b"quvctl: standard output: No space left on device\n"), words)


class Catalogue(CliTest):
    def names(self, *filters):
        return self.done("list", "--names", *filters).split()

    def test_filters(self):
        everything = self.names()
        self.assertEqual(len(everything), 167)
        self.assertEqual(everything[:2], ["GET_STATUS", "GET_DISP_STATUS"])
        self.assertEqual(self.names("--kind", "scale"), ["WEIGHT", "TARE", "TARE_SET", "DISPLAY_STRING"])
        self.assertEqual(self.names("--machine", "none"), [
            "GET_DRIVER_SETTINGS", "SET_DRIVER_SETTINGS", "GET_DRIVER_INFO", "GET_SW_VERSION", "GET_HOST_INFO"])
        self.assertIn("STOP", self.names("--kind", "serial"))
        self.assertIn("STOP", self.names("--kind", "configuration"))
        self.assertIn("CLEAN_CONFIG", self.names("--kind", "special"))
        mixers = self.names("--machine", "mixer")
        self.assertIn("MIX", mixers)
        self.assertIn("RESET", mixers)
        self.assertNotIn("TINT", mixers)
        self.assertEqual(self.names("--machine", "dispenser", "--family", "2", "--kind", "serial")[-4:],
                         ["PUNCH", "PLUG", "PACK2", "VALVE_TEST"])

    def test_table(self):
        lines = self.done("list", "--kind", "scale").split("\n")
        self.assertEqual(lines, [
            "NAME            CODE  PARAMETERS  FAMILIES  MACHINE    KIND",
            "WEIGHT          -     0 to 3      1         dispenser  scale",
            "TARE            -     0 to 2      1         dispenser  scale",
            "TARE_SET        -     0 to 2      1         dispenser  scale",
            "DISPLAY_STRING  -     0 to 1      1         dispenser  scale",
            ""])

    def test_json(self):
        rows = json.loads(self.done("list", "--json", "--kind", "scale"))
        self.assertEqual([row["id"] for row in rows], [110, 111, 112, 117])
        self.assertEqual(json.loads(self.done("show", "PAUSE", "--json"))["id"], 166)

    def test_show(self):
        text = self.done("show", "TINT")
        for title, words in [("Name", "TINT"), ("Row", "8"), ("Code", "0017"), ("Parameters", "1"),
                             ("Kind", "special and serial"), ("Machine", "dispenser"), ("Command families", "1, 2"),
                             ("Time-out", "depends on the parameters"), ("Delivers colorant", "yes"),
                             ("Private", "no")]:
            self.assertRegex(text, rf"(?m)^{title} {{2,}}{words}$")
        self.assertRegex(self.done("show", "GET_STATUS"), r"(?m)^Code +0006 \(I3\)$")
        self.assertRegex(self.done("show", "STOP"), r"(?m)^Time-out +60 s$")
        self.assertEqual(self.refused("show", "NOPE"), 'quvctl: the catalogue has no command "NOPE"\n')


class Encode(CliTest):
    def test_words(self):
        self.assertEqual(self.done("encode", "GET_STATUS", "3").split("\n"), [
            "Class       DispenserStatusCmd",
            'Request     ["GET_STATUS",3]',
            "Parameters  [3]",
            "Code        0006",
            "Module      3",
            "Serial      []",
            "Time, ms    0",
            "Command     ",
            "Action      ",
            "Detailed    ",
            ""])

    def test_json(self):
        reply = json.loads(self.done("encode", "--json", "--form", "list", "GET_STATUS", "-5", "--family", "2"))
        self.assertEqual((reply["module"], reply["code"]), (-5, "I3"))

    def test_refusals(self):
        self.assertEqual(self.refused("encode", "GET_STATUS", "3.0"),
                         "DE00298: Position ID: expected INT parameter\n")
        self.assertEqual(self.refused("encode", "GET_STATUS", "word"),
                         "DE00298: Position ID: expected INT parameter\n")
        self.assertEqual(self.refused("encode", "GET_STATUS", "true", "--form", "list"),
                         "DE00300: Position ID: expected INT parameter\n")
        self.assertEqual(self.refused("encode", "NOPE"), "DE00337: Command type not recognized\n")
        self.assertEqual(self.wrong("encode", "GET_STATUS", "2147483648"),
                         "quvctl: argument 2147483648: the whole number 2147483648 does not fit in 32 bits (see quvctl help)\n")
        self.assertIn("/no/such/file", self.refused("encode", "GET_STATUS", "--machine", "/no/such/file"))

    def request(self, *words):
        return json.loads(self.done("encode", "--json", *words))["request"]

    def test_arguments_by_name(self):
        self.assertEqual(self.request("GET_STATUS", "position=3"), ["GET_STATUS", 3])
        self.assertEqual(self.request("--form", "list", "GET_STATUS", "position=-3"), ["GET_STATUS", -3])
        for words in [("id=2", "code=7"), ("7", "id=2"), ("code=7", "id=2", "--form", "list")]:
            self.assertEqual(self.request("READ_CONFIG_ROW", *words), ["READ_CONFIG_ROW", 7, 2])
        self.assertEqual(self.request("WRITE_CONFIG_ROW", 'row={"cmd_value":7,"cmd_parameters":"1,300,2,3"}'),
                         ["WRITE_CONFIG_ROW", {"cmd_parameters": "1,300,2,3", "cmd_value": 7}])
        self.assertEqual(self.request("GET_DISPENSED_FORMULA", "quantity_unit=2"), ["GET_DISPENSED_FORMULA", 1, 2])
        formula = {"formula_type": 4, "quantity_unit": 3, "ids": ["B"], "quantities": [12.5]}
        for form in ("value", "list"):
            name, sent = self.request("TINT", f"formula={json.dumps(formula)}", "--form", form)
            self.assertEqual((name, {key: sent[key] for key in formula}), ("TINT", formula))
        self.assertEqual(self.request("GET_CMD_STATUS", "a=b"), ["GET_CMD_STATUS", "a=b"])
        self.assertEqual(self.refused("encode", "GET_STATUS", "position=ten"),
                         "DE00298: Position ID: expected INT parameter\n")

    def test_wrong_names(self):
        for words, text in [
                (("GET_STATUS", "positon=3"), 'GET_STATUS has no argument "positon"; it has: position'),
                (("GET_STATUS", "3", "position=3"), 'the argument "position" is given twice'),
                (("READ_CONFIG_ROW", "code=7"), 'READ_CONFIG_ROW needs the argument "id"'),
                (("READ_CONFIG_ROW", "code=7", "2"),
                 '"2" needs a name, as it stands behind an argument with one')]:
            self.assertEqual(self.wrong("encode", *words), f"quvctl: {text} (see quvctl help)\n")

    def test_which_words_are_strings(self):
        help_text = " ".join(self.done("help", "call").split())
        self.assertIn('such as 5, true or "5", which is a string; so is a word that is none, such as 05 or KX.', help_text)
        for word, text in [('"5"', "5"), ("05", "05"), ("KX", "KX"), ('"true"', "true")]:
            self.assertEqual(self.request("GET_CMD_STATUS", word), ["GET_CMD_STATUS", text])
        for word in ["5", "true"]:
            self.assertRegex(self.refused("encode", "GET_CMD_STATUS", word), "^DE0")

    def test_arguments_that_are_no_json(self):
        self.assertTrue(self.wrong("encode", "GET_STATUS", "[1").startswith("quvctl: argument [1: no JSON: "))
        self.wrong("encode", "GET_STATUS", '{"a"}')
        self.wrong("encode", "GET_STATUS", '"open')
        self.assertEqual(self.refused("encode", "GET_STATUS", "007"), "DE00298: Position ID: expected INT parameter\n")
        self.assertEqual(self.request("GET_CMD_STATUS", "007"), ["GET_CMD_STATUS", "007"])
        self.wrong("encode", "GET_STATUS", "99999999999999999999")


FORMULA = {"formula_type": 1, "quantity_unit": 3, "ids": ["1", "2"], "quantities": [1.5, 2.0]}
PURGE = {"purge_quantity": 2.5}


class LostArguments(CliTest):
    def test_arguments_that_nobody_would_send(self):
        for words, error in [
                (("GET_ERRORS", "1", "2"), 'GET_ERRORS carries no arguments; "1 2" would be lost'),
                (("GET_STATUS", "3", "4"), 'GET_STATUS takes 1 argument; "4" would be lost'),
                (("GET_DISPENSED_FORMULA", "1", "2", "x", "y"),
                 'GET_DISPENSED_FORMULA takes 2 arguments; "x y" would be lost'),
                (("SET_LEVELS", "true", json.dumps(FORMULA), "false", "--machine", "dispenser"),
                 'SET_LEVELS would not send "false" as it is given'),
                (("PURGE", json.dumps(PURGE), "5", "--machine", "dispenser"), 'PURGE takes 1 argument; "5" would be lost'),
                (("WRITE_CONFIG_ROW", '{"cmd_value":7}'),
                 'WRITE_CONFIG_ROW would be sent without arguments; "{"cmd_value":7}" would be lost')]:
            self.assertEqual(self.wrong("encode", *words), f"quvctl: {error} (see quvctl help)\n")
            with Driver(envelope(0)) as driver:
                for how in [(), ("--async",)]:
                    self.assertEqual(self.wrong("call", *words, *how, "--port", str(driver.port)),
                                     f"quvctl: {error} (see quvctl help)\n")
                self.assertEqual((driver.requests, driver.started), ([], []))
        self.assertEqual(self.wrong("encode", "--form", "list", "GET_ERRORS", "[1,2]"),
                         'quvctl: GET_ERRORS carries no arguments; "[1,2]" would be lost (see quvctl help)\n')

    def test_requests_that_the_driver_would_refuse(self):
        block = json.dumps({"res_data": {"subcmd": 1, "res_index": 243, "block_address": 300, "data": "12"}})
        for name, argument in [("RES_FILE_MNGM", block),
                               ("GET_CMD_EST_EXEC_TIME", json.dumps({"command": ["RES_FILE_MNGM", json.loads(block)]}))]:
            with Driver(envelope(0)) as driver:
                for how in [(), ("--async",)]:
                    self.assertEqual(self.wrong("call", name, argument, *how, "--port", str(driver.port)),
                                     f"quvctl: {name} cannot be called: the driver would refuse what quvctl sends "
                                     "(DE02728: FwResourceData: bad parameters) (see quvctl help)\n")
                self.assertEqual((driver.requests, driver.started), ([], []))
        told = json.loads(self.done("encode", "RES_FILE_MNGM", block, "--json"))
        self.assertEqual(told["request"], ["RES_FILE_MNGM", {"res_data": [1, 243, 300, 12]}])
        self.assertEqual(told["serial"], [1, 243, 56, 1, 2, 3, 1, 3, 2])
        self.assertIn('takes no notice of "res_dat"; did you mean "res_data"?',
                      self.wrong("encode", "RES_FILE_MNGM", json.dumps({**json.loads(block), "res_dat": 1})))

    def test_refusals_of_the_command_come_first(self):
        self.assertEqual(self.refused("encode", "GET_STATUS", "x", "4"),
                         "DE00298: Position ID: expected INT parameter\n")

    def test_arguments_that_travel_in_another_form(self):
        formula, purge = json.dumps(FORMULA), json.dumps(PURGE)
        for words, count in [
                (("TINT", formula), 1), (("CHANNEL_TINT", "1", formula), 2), (("PACK", "1", formula), 2),
                (("PURGE", formula), 1), (("PURGE", purge), 1), (("PURGE", purge, "--form", "list"), 1),
                (("SET_LEVELS", "true", formula), 3), (("SET_LEVELS", "true", formula, "true"), 3),
                (("CHECK_FORMULA_LEVELS", formula, "false"), 2), (("CHECK_FORMULA_LEVELS", purge), 1),
                (("CHECK_FORMULA_LEVELS", formula, "true", "--form", "list"), 2),
                (("GET_FORMULA_CIRCUITS", formula, "false"), 2), (("GET_FORMULA_CIRCUITS", purge), 1),
                (("GET_LOW_LEVEL_FORMULA", formula), 1), (("GET_STATUS", "0"), 1), (("GET_STATUS",), 1),
                (("GET_DISPENSED_FORMULA", "1"), 2), (("READ_CONFIG_ROW", "5", "1"), 2), (("AUTOCAP_MOVE", "1"), 1),
                (("WRITE_CONFIG_ROW", '{"cmd_value":7,"cmd_parameters":"1,300,2,3"}'), 1), (("GET_CMD_STATUS", "T-1"), 1),
                (("GET_CMD_EST_EXEC_TIME", '{"command":["GET_STATUS",0]}'), 1),
                (("GET_CMD_EST_EXEC_TIME", "GET_STATUS", "0", "--form", "list"), 1)]:
            told = json.loads(self.done("encode", *words, "--machine", "dual", "--json"))
            self.assertEqual((told["request"][0], len(told["request"])), (words[0], count + 1), words)

    def test_members_that_nobody_reads(self):
        formula = {"formula_type": 4, "quantity_unit": 3, "ids": ["B"], "quantities": [1]}
        for name, member, meant in [("TINT", "exec_criterium", "exec_criterion"), ("TINT", "level_policy", "levels_policy"),
                                    ("GET_FORMULA_CIRCUITS", "decimal", "decimals")]:
            self.assertEqual(self.wrong("encode", name, json.dumps({**formula, member: 1})),
                             f'quvctl: {name} takes no notice of "{member}"; did you mean "{meant}"? (see quvctl help)\n')
        row = {"cmd_value": 7, "cmd_parameters": "1,300,2,3"}
        self.assertIn('notice of "cmd_val"; did', self.wrong("encode", "WRITE_CONFIG_ROW", json.dumps({**row, "cmd_val": 7})))
        self.done("encode", "TINT", json.dumps({**formula, "colour": "red"}))  # what belongs to somebody else
        formula["quantites"] = formula.pop("quantities")
        self.assertEqual(self.refused("encode", "TINT", json.dumps(formula)),
                         'DE00437: TintCmd failed: invalid Formula type parameter; it has "quantites"; did you mean '
                         '"quantities"?\n')

    def test_members_that_somebody_reads(self):
        formula = {"formula_type": 1, "quantity_unit": 1, "ids": ["1", "2"], "quantities": [1.5, 2.0], "decimals": 1,
                   "exec_criterion": 2, "levels_policy": 2, "queue_ids": [1, 1], "nozzle_valves": [0, 2]}
        purge = {"purge_quantity": 2.5, "quantity_unit": 3, "only_filled": True, "head": 0}
        for words in [("TINT", formula), ("SET_LEVELS", True, formula), ("CHECK_FORMULA_LEVELS", formula, False),
                      ("PURGE", purge), ("PURGE", {**purge, "head": 1, "only_filled": False}),
                      ("GET_CMD_EST_EXEC_TIME", {"command": ["GET_STATUS", 0]}),
                      ("WRITE_CONFIG_ROW", {"cmd_code": "@HUM", "cmd_value": 7, "cmd_parameters": "1,300,2,3"})]:
            words = [word if isinstance(word, str) else json.dumps(word) for word in words]
            self.done("encode", *words, "--machine", "dual")

    def test_commands_that_cannot_be_called(self):
        """Commands without a class of their own send no arguments."""
        rows = [row for row in json.loads(self.done("list", "--json")) if row["minParams"] > 0]
        requests = "".join(json.dumps({"op": "encode", "name": row["name"], "args": [1] * row["minParams"]}) + "\n"
                           for row in rows)
        replies = subprocess.run([quvctl_process.PROGRAM, "batch"], input=requests, capture_output=True, text=True,
                                 timeout=30, check=True).stdout.splitlines()
        plain = [row for row, reply in zip(rows, map(json.loads, replies))
                 if reply.get("class") in ("SerialProtoCommand", "ConfProtoCommand", "ScaleProtoCommand")]
        if not plain:
            self.skipTest("every command that needs arguments has a class of its own")
        name, count = plain[0]["name"], plain[0]["minParams"]
        needed = "1 argument" if count == 1 else f"{count} arguments"
        given = ["1"] * count
        with Driver(envelope(0)) as driver:
            self.assertEqual(self.wrong("call", name, *given, "--port", str(driver.port)),
                             f"quvctl: {name} cannot be called: it needs {needed}, and quvctl cannot send any "
                             "(see quvctl help)\n")
            self.assertIn("CHECK_SERIAL cannot be called", self.wrong("call", "CHECK_SERIAL", "--port", str(driver.port)))
            self.assertEqual(driver.requests, [])


class Machine(CliTest):
    def test_built_in_machines(self):
        machine = json.loads(self.done("machine", "dispenser"))
        self.assertEqual((machine["type"], machine["id"], machine["model_name"], machine["serial_number"]),
                         ("dispenser", 1, "Generic dispenser", "SIM-D-0001"))
        self.assertEqual([canister["colorant"] for canister in machine["canisters"]],
                         "AXX B C D E F I KX L R S T V WX YA YB".split())
        self.assertEqual(machine["canisters"][1]["circuits"][0]["calibration"][2],
                         {"steps": 1080, "quantity": 10.0, "speed": 50})
        self.assertEqual(len(json.loads(self.done("machine", "turntable"))["canisters"]), 8)
        self.assertEqual(json.loads(self.done("machine", "dual"))["heads"], 2)
        self.assertEqual(json.loads(self.done("machine", "mixer"))["type"], "mixer")

    def test_what_it_prints_is_a_machine_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "machine.json")
            text = self.done("machine", "dual").replace("Generic dual", "caf\u00e9 \\u0085")
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            self.assertEqual(self.done("machine", path), text)
            self.assertIn("DispenserStatusCmd", self.done("encode", "GET_STATUS", "--machine", path))
            with open(path, "w", encoding="utf-8") as file:
                file.write(text.replace('"position_id": 16', '"position_id": 15'))
            self.assertEqual(self.refused("machine", path),
                             f'quvctl: Machine "{path}": canisters[15].circuits[0].position_id: '
                             "is that of another circuit\n")

    def test_no_machine(self):
        self.assertEqual(self.wrong("machine", "none"), 'quvctl: "none" is no machine to print (see quvctl help)\n')
        self.assertEqual(self.wrong("machine"), "quvctl: machine needs NAME|FILE (see quvctl help)\n")
        self.assertEqual(self.refused("machine", "/no/such/file"),
                         'quvctl: Machine "/no/such/file": no machine of this name, and no file that can be read: '
                         "No such file or directory\n")


class Decode(CliTest):
    def test_bad_conditions_first(self):
        self.assertEqual(self.done("decode", "GET_STATUS", "9", "0", "1", "C", "40", "4", "8", "40", "5", "F5", "4")
                         .split("\n"), [
            "Machine status 1",
            "Hardware error present",
            "Can is present",
            "Door open",
            "Tinting in progress",
            "Recirculation in progress",
            "Head 1 ready to dispense",
            "Process error",
            "Position 5",
            ""])

    def test_flags_without_words(self):
        self.assertEqual(self.done("decode", "GET_STATUS", "A", "0", "2", "0", "0", "0", "1", "0", "0", "0", "1", "2")
                         .split("\n"),
                         ["Machine status 2", "Running reserved mode", "circuit_fin_presence", "pumping", ""])

    def test_other_forms(self):
        self.assertEqual(self.done("decode", "FINALIZE_CONFIG", "0"), "0\n")
        reply = json.loads(self.done("decode", "--json", "GET_STATUS", "6", "0", "1", "0", "0", "0", "8",
                                     "--args", "[4]", "--machine", "dispenser"))
        self.assertEqual(reply["descriptions"], [{"text": "Can is present", "bad": False}])

    def test_refusals(self):
        self.assertEqual(self.refused("decode", "GET_STATUS", "6", "0", "1", "0", "x", "0", "0"),
                         "DE00129: Error during command answer decoding: mask 2\n")
        self.assertEqual(self.refused("decode", "GET_DRIVER_INFO", "0"),
                         'quvctl: "name": GET_DRIVER_INFO is no serial command, so tokens are no answer to it\n')
        self.assertTrue(self.wrong("decode", "GET_STATUS", "0", "--args", "[").startswith("quvctl: --args: no JSON"))
        self.assertEqual(self.wrong("decode", "GET_STATUS"), "quvctl: decode needs NAME TOKEN... (see quvctl help)\n")

    def terminal_output(self, **environment):
        try:
            ours, theirs = pty.openpty()
        except OSError as error:
            self.skipTest(f"this machine has no terminal to give: {error}")
        try:
            subprocess.run([quvctl_process.PROGRAM, "decode", "GET_STATUS", "6", "0", "1", "1", "0", "0", "0"],
                           stdout=theirs,
                           env={**os.environ, "TERM": "xterm", "NO_COLOR": "", **environment}, timeout=30, check=True)
            return os.read(ours, 4096).decode("utf-8")
        finally:
            os.close(ours)
            os.close(theirs)

    def test_colours(self):
        self.assertIn("\033[31mOffline button pressed\033[0m", self.terminal_output())
        self.assertNotIn("\033", self.terminal_output(NO_COLOR="1"))
        self.assertNotIn("\033", self.terminal_output(TERM="dumb"))


class Call(CliTest):
    def test_status(self):
        with Driver(envelope(status(tinting=True, hw_error=True))) as driver:
            out = self.done("call", "GET_STATUS", "2", "--host", "127.0.0.1", "--port", str(driver.port))
            self.assertEqual(driver.requests, [["GET_STATUS", 2]])
        self.assertEqual(out.split("\n"), ["GET_STATUS command executed successfully!", "Machine status 1",
                                           "Hardware error present", "Tinting in progress", ""])

    def test_argument_by_name(self):
        with Driver(envelope(status())) as driver:
            self.done("call", "GET_STATUS", "position=2", "--port", str(driver.port))
            self.assertEqual(driver.requests, [["GET_STATUS", 2]])

    def test_json(self):
        with Driver(envelope(status(stirring=True))) as driver:
            reply = json.loads(self.done("call", "GET_STATUS", "--json", "--port", str(driver.port)))
        self.assertEqual(reply["envelope"], {"ret_code": 0, "info": "GET_STATUS command executed successfully!",
                                             "printable": ["Success!"]})
        self.assertEqual(reply["class"], "DispenserStatusAnswer")
        self.assertIs(reply["value"]["stirring"], True)

    def test_answers_of_which_the_library_keeps_nothing(self):
        row = {"cmd_code": "@ICS", "cmd_value": 1, "cmd_parameters": "1"}
        with Driver(envelope(row, info="done")) as driver:
            out = self.done("call", "READ_CONFIG_ROW", "1", "1", "--port", str(driver.port))
            self.assertEqual(out, 'done\n{"cmd_code":"@ICS","cmd_parameters":"1","cmd_value":1}\n')
            reply = json.loads(self.done("call", "READ_CONFIG_ROW", "1", "1", "--json", "--port", str(driver.port)))
        self.assertEqual((reply["class"], reply["value"]), ("ReadConfigurationParamAnswer", row))

    def test_refusal_of_the_driver(self):
        errors = [{"error_type": 1, "timestamp": "2024-02-29T07:08:09.010Z", "code": "DE00123", "text": "No caf\u00e9"}]
        with Driver(envelope(0, 6, "GET_STATUS : failed", errors)) as driver:
            err = self.refused("call", "GET_STATUS", "--port", str(driver.port))
            self.assertEqual(err, "DE00123: No caf\u00e9\n"
                                  "Failed! Command not executed due to errors in Driver internal procedures.\n")
            code, out, _ = run("call", "GET_STATUS", "--json", "--port", str(driver.port))
        self.assertEqual((code, json.loads(out)["envelope"]["ret_code"]), (1, 6))

    def test_fault(self):
        with Driver(xmlrpc.client.Fault(-32600, "not like this")) as driver:
            self.assertEqual(self.refused("call", "GET_STATUS", "--port", str(driver.port)), "-32600: not like this\n")

    def test_answer_of_wrong_form(self):
        with Driver(5) as driver:
            self.assertEqual(self.refused("call", "GET_STATUS", "--port", str(driver.port)),
                             "DE00355: XmlRpcAnswer: expected struct type for xmlrpc type\n")
        with Driver(envelope(0)) as driver:
            self.assertEqual(self.refused("call", "GET_STATUS", "--port", str(driver.port)),
                             "DE00443: MachineStatusAnswer: expected disp_status value\n")

    def test_texts_do_not_steer_the_terminal(self):
        turned = "a\u202eb\u2066c\u200bd\u2028e\ufeff\U000e0041f"
        with Driver(envelope(status(), info=turned)) as driver:
            out = self.done("call", "GET_STATUS", "--port", str(driver.port))
            self.assertEqual(out.split("\n")[0], "a\ufffdb\ufffdc\ufffdd\ufffde\ufffd\ufffdf")
            out = self.done("call", "GET_STATUS", "--json", "--port", str(driver.port))
            self.assertTrue(out.rstrip("\n").isascii(), out)
            self.assertEqual(json.loads(out)["envelope"]["info"], turned)
        with Driver(envelope(status(), info="a\u009bb\u0085c")) as driver:
            out = self.done("call", "GET_STATUS", "--port", str(driver.port))
        self.assertEqual(out.split("\n")[0], "a\ufffdb\ufffdc")

    def test_no_driver(self):
        with socket.socket() as closed:
            closed.bind(("127.0.0.1", 0))
            self.assertTrue(self.refused("call", "GET_STATUS", "--port", str(closed.getsockname()[1]))
                            .startswith("quvctl: "))

    def test_timeout(self):
        with socket.socket() as silent:
            silent.bind(("127.0.0.1", 0))
            silent.listen()
            self.assertTrue(self.refused("call", "GET_STATUS", "--timeout", "0.2", "--port",
                                         str(silent.getsockname()[1])).startswith("quvctl: "))

    def test_refused_before_it_is_sent(self):
        with Driver(envelope(status())) as driver:
            self.assertEqual(self.refused("call", "GET_STATUS", "x", "--port", str(driver.port)),
                             "DE00298: Position ID: expected INT parameter\n")
            self.assertEqual(driver.requests, [])

    def test_a_formula_that_is_read_by_a_machine(self):
        formula = '{"formula_type":1,"quantity_unit":1,"ids":["2"],"quantities":[100]}'
        with Driver(envelope(0)) as driver:
            for words, machine in [(("PURGE", formula), "dispenser"), (("GET_LOW_LEVEL_FORMULA", formula), "dispenser"),
                                   (("CHANNEL_TINT", "1", formula), "dual")]:
                self.assertIn(f"; --machine tells for which machine the formula is, as in --machine {machine}\n",
                              self.refused("call", *words, "--port", str(driver.port)))
            self.assertEqual(driver.requests, [])


class JsonFailures(CliTest):
    """What programs get that ask for JSON when something goes wrong: one object, on standard output."""

    def failure(self, code, *words, **more):
        status, out, err = run(*words, "--json", **more)
        self.assertEqual(status, code, err)
        self.assertEqual(out.count("\n"), 1)
        self.assertNotEqual(err, "")  # for whoever looks
        reply = json.loads(out)
        self.assertIs(reply["ok"], False)
        self.assertIsInstance(reply["function"], str)
        return reply

    def test_refusals_of_the_library(self):
        for words in [("encode", "GET_STATUS", "x"), ("call", "GET_STATUS", "x")]:
            self.assertEqual(self.failure(1, *words), {
                "ok": False, "code": "DE00298", "text": "Position ID: expected INT parameter",
                "function": "DispenserStatusCmd::DispenserStatusCmd(const XmlRpc::XmlRpcValue&)"})
        self.assertEqual(self.failure(1, "decode", "GET_STATUS", "6", "0", "1", "0", "x", "0", "0")["code"], "DE00129")
        self.assertEqual(self.failure(1, "explain", "99999")["code"], "DE99999")

    def test_wrong_usage(self):
        for text, *words in [
                ("Unknown option 'wings'.", "list", "--wings"), ("call needs NAME [ARGUMENT...]", "call"),
                ("B is no ID=QUANTITY, such as B=12.5", "tint", "B"),
                ("there is no subcommand \"fly\"", "fly"), ("config needs pull|push|diff FILE", "config", "pull"),
                ("\"none\" is no machine to print", "machine", "none"),
                ("--count takes a number from 0 to 1000000000", "watch", "--count", "-1"),
                ('GET_ERRORS carries no arguments; "1 2" would be lost', "encode", "GET_ERRORS", "1", "2")]:
            self.assertEqual(self.failure(2, *words), {"ok": False, "code": "", "text": text, "function": ""})

    def test_refusals_of_the_driver(self):
        errors = [{"error_type": 1, "timestamp": "2024-02-29T07:08:09.010Z", "code": "DE00123", "text": "No caf\u00e9"}]
        with Driver(envelope(0, 6, "GET_STATUS : failed", errors)) as driver:
            port = ["--port", str(driver.port)]
            for words in [("call", "GET_STATUS"), ("ticket", "T-1"), ("watch", "--count", "1"), ("tint", "B=1")]:
                if words[0] == "watch":
                    reply = json.loads(run(*words, "--json", *port)[1])
                    self.assertRegex(reply.pop("time"), r"^\d{4}-\d\d-\d\dT[\d:.]+Z$")
                else:
                    reply = self.failure(1, *words, *port)
                self.assertEqual((reply["ok"], reply["code"], reply["text"]), (False, "DE00123", "No caf\u00e9"), words)
                self.assertEqual((reply["envelope"]["ret_code"], reply["envelope"]["info"]), (6, "GET_STATUS : failed"))
            reply = self.failure(1, "config", "pull", "/dev/null/none", *port)
            self.assertIn("/dev/null/none", reply["text"])

    def test_faults_and_drivers_that_are_gone(self):
        with Driver(xmlrpc.client.Fault(-32600, "not like this")) as driver:
            reply = self.failure(1, "call", "GET_STATUS", "--port", str(driver.port))
            self.assertEqual((reply["code"], reply["text"]), ("-32600", "not like this"))
        for words in [("call", "GET_STATUS"), ("ticket", "T-1"), ("tint", "B=1")]:
            self.assertEqual(self.failure(1, *words, "--port", "1")["text"], "Cannot connect to 127.0.0.1:1")

    def test_machine(self):
        self.assertEqual(self.failure(1, "machine", "/no/such/file")["code"], "")
        reply = json.loads(self.done("machine", "mixer", "--json"))
        self.assertEqual((reply["ok"], reply["machine"]), (True, json.loads(self.done("machine", "mixer"))))

    def test_watch(self):
        with Driver(envelope(status(tinting=True))) as driver:
            lines = self.done("watch", "--json", "--count", "3", "--interval", "0.01", "--port", str(driver.port)).split("\n")
        self.assertEqual(len(lines), 2)  # nothing has changed
        reply = json.loads(lines[0])
        self.assertEqual((reply["ok"], reply["class"], reply["value"]["tinting"]), (True, "DispenserStatusAnswer", True))
        self.assertEqual(reply["descriptions"], [{"text": "Tinting in progress", "bad": False}])


class Address(CliTest):
    """Which driver is called."""

    def call(self, driver, *options, **environment):
        asked = len(driver.requests)
        code, out, err = run("call", "GET_STATUS", *options, env={**os.environ, **environment})
        self.assertEqual((code, err, len(driver.requests)), (0, "", asked + 1), options)

    def test_host(self):
        with Driver(envelope(status())) as driver:
            port = str(driver.port)
            for host in ["127.0.0.1", "http://127.0.0.1", "http://127.0.0.1/"]:
                self.call(driver, "--host", host, "--port", port)
            for host in [f"127.0.0.1:{port}", f"http://127.0.0.1:{port}", f"http://127.0.0.1:{port}/RPC2",
                         f"HTTP://localhost:{port}/"]:
                self.call(driver, "--host", host)
            self.call(driver, "--host", f"127.0.0.1:{port}", "--port", port)

    def test_path(self):
        with Driver(envelope(status())) as driver:
            err = self.refused("call", "GET_STATUS", "--host", f"http://127.0.0.1:{driver.port}/elsewhere")
            self.assertRegex(err, "^quvctl: .*404")

    def test_environment(self):
        with Driver(envelope(status())) as driver:
            port = str(driver.port)
            self.call(driver, QUV_PORT=port)
            self.call(driver, QUV_HOST=f"127.0.0.1:{port}")
            self.call(driver, QUV_HOST=f"http://127.0.0.1:{port}", QUV_PORT="1")  # the host's own
            self.call(driver, "--host", "127.0.0.1", QUV_HOST="nowhere.invalid:1", QUV_PORT=port)
            self.call(driver, "--port", port, QUV_HOST="127.0.0.1:1", QUV_PORT="2")
            self.call(driver, "--port", port, QUV_HOST="", QUV_PORT="")

    def test_no_address(self):
        none = "is no HOST, HOST:PORT or http://HOST:PORT/PATH"
        for options, text in [
                (["--host", "https://shop:9333"],
                 '--host: "https://shop:9333" is no address that quvctl can call: it speaks http, without encryption'),
                (["--host", "ftp://shop"], f'--host: "ftp://shop" {none}'), (["--host", ""], f'--host: "" {none}'),
                (["--host", "[::1"], f'--host: "[::1" {none}'),
                (["--host", "shop/RPC2"], '--host: "shop/RPC2" has a path, so it begins with http://'),
                (["--host", "http://me@shop"], '--host: "http://me@shop" tells a user, which nobody would see'),
                (["--host", "http://me:word@shop:1"], '--host: "http://me:word@shop:1" tells a user, which nobody would see'),
                (["--host", "http://"], f'--host: "http://" {none}'),
                (["--host", "http:///RPC2"], f'--host: "http:///RPC2" {none}'),
                (["--host", "shop:0"], '--host: a port is a number from 1 to 65535, not "0"'),
                (["--host", "shop:"], '--host: a port is a number from 1 to 65535, not ""'),
                (["--host", "shop:9000", "--port", "9001"], "--host tells the port 9000, --port 9001")]:
            self.assertEqual(self.wrong("call", "GET_STATUS", *options), f"quvctl: {text} (see quvctl help)\n")
        for name, value, text in [("QUV_PORT", "9333x", 'QUV_PORT: a port is a number from 1 to 65535, not "9333x"'),
                                  ("QUV_HOST", "a b://c", f'QUV_HOST: "a b://c" {none}')]:
            self.assertEqual(run("call", "GET_STATUS", env={**os.environ, name: value}),
                             (2, "", f"quvctl: {text} (see quvctl help)\n"))

    def test_sixth_version(self):
        for host in ["::1", "[::1]", "http://[::1]/"]:
            self.assertIn("EXEC_B GET_STATUS to ::1:1\n",
                          run("call", "GET_STATUS", "-v", "--host", host, "--port", "1")[2])


class Loudness(CliTest):
    def test_verbose(self):
        for option in ["-v", "--verbose"]:
            with Driver(envelope(0, 6)) as driver:
                code, _, err = run("call", "GET_STATUS", option, "--port", str(driver.port))
            self.assertEqual(code, 1)
            self.assertRegex(err, rf"^EXEC_B GET_STATUS to 127\.0\.0\.1:{driver.port}\n"
                                  r"return code 6 after \d+ ms\nFailed! ")

    def test_quiet(self):
        with Driver(envelope(status(tinting=True))) as driver:
            self.assertEqual(self.done("call", "GET_STATUS", "-q", "--port", str(driver.port)),
                             "Machine status 1\nTinting in progress\n")
        with Driver(ticket(0, envelope([1], info="done"))) as driver:
            self.assertEqual(self.done("ticket", "T-1", "--wait", "--quiet", "--port", str(driver.port)), "[1]\n")


class Async(CliTest):
    def test_ticket(self):
        with Driver(envelope({"ticket_id": "T-1"}, info="RESET command executed successfully!")) as driver:
            out = self.done("call", "RESET", "--async", "--port", str(driver.port))
            self.assertEqual((driver.requests, driver.started), ([], [["RESET", 0]]))
            reply = json.loads(self.done("call", "RESET", "--async", "--json", "--port", str(driver.port)))
        self.assertEqual(out, "RESET has begun\nTicket T-1\n")
        self.assertEqual((reply["class"], reply["value"]), ("AsyncAnswer", {"ticket_id": "T-1"}))

    def test_refusals(self):
        with Driver(envelope(0, 8, "RESET : failed")) as driver:
            self.assertEqual(self.refused("call", "RESET", "--async", "--port", str(driver.port)),
                             "Failed! Command not executed due to generic errors.\n")
        with Driver(envelope(0)) as driver:
            self.assertEqual(self.refused("call", "RESET", "--async", "--port", str(driver.port)),
                             "DE00573: AsyncAnswer decoding failed: invalid xml-rpc value\n")


def ticket(state, result=0, **members):
    """What a driver tells of a ticket."""
    return envelope({"status": state, "info": "", "extra_info": "", "time_left": 0,
                     "percentage": 0 if state > 0 else 100, "cmd_answer": result, **members})


class Ticket(CliTest):
    def ask(self, reply, *options):
        """Exit status, output and errors."""
        with Driver(reply) as driver:
            told = run("ticket", "T-1", "--port", str(driver.port), *options)
            self.assertEqual(driver.requests, [["GET_CMD_STATUS", "T-1"]])
        return told

    def test_running(self):
        for state, members, line in [
                (3, {}, "Created..."), (2, {}, "Queued..."), (1, {}, "Executing..."),
                (1, {"info": "warming\u009bup"}, "warming\ufffdup"), (1, {"percentage": 7}, "7 %"),
                (1, {"percentage": 45, "time_left": 11500}, "45 %  About 12 seconds remaining..."),
                (1, {"percentage": 2000000000}, "99 %"), (1, {"percentage": -2000000000, "time_left": -1}, "Executing...")]:
            self.assertEqual(self.ask(ticket(state, **members)), (0, line + "\n", ""))

    def test_ended(self):
        self.assertEqual(self.ask(ticket(0, envelope([1, 2.0], info="done"))), (0, "done\n[1,2.0]\n", ""))
        code, out, err = self.ask(ticket(0, envelope(status(tinting=True), info="done")))
        self.assertEqual((code, out, err), (0, "done\nMachine status 1\nTinting in progress\n", ""))

    def test_ended_badly(self):
        errors = [{"error_type": 1, "timestamp": "2024-02-29T07:08:09.010Z", "code": "DE00123", "text": "No"}]
        self.assertEqual(self.ask(ticket(-1, envelope(0, 4, "x", errors))),
                         (1, "", "DE00123: No\nFailed! Command not executed due to errors on firmware.\n"))
        self.assertEqual(self.ask(ticket(-3, envelope(0, 7, "x"))), (1, "", "Command has been interrupted!\n"))
        self.assertEqual(self.ask(ticket(-3)), (1, "", "quvctl: Interrupted!\n"))
        self.assertEqual(self.ask(ticket(-4, envelope(0))), (1, "", "quvctl: Timeout elapsed!\n"))
        self.assertEqual(self.ask(ticket(0)), (1, "", "quvctl: the command has ended without a result\n"))

    def test_a_state_that_there_is_not(self):
        for state in (9, -99):
            code, out, err = self.ask(ticket(state, percentage=2000000000))
            self.assertEqual((code, out), (1, ""))
            self.assertEqual(json.loads(self.ask(ticket(state, percentage=2000000000), "--json")[1])
                             ["status"]["percentage"], 0)

    def test_json(self):
        code, out, err = self.ask(ticket(1, percentage=45, time_left=11500), "--json")
        self.assertEqual((code, err, json.loads(out)), (0, "", {
            "ok": True, "ticket": "T-1", "status": {
                "status": 1, "description": "Executing...", "info": "Executing...", "extra_info": "",
                "time_left": "00:11", "time_tracking": True, "percentage": 45,
                "value": {"status": 1, "info": "", "extra_info": "", "time_left": 11500, "percentage": 45,
                          "cmd_answer": 0}}}))
        for state, ret_code, exit_code in [(0, 0, 0), (-1, 4, 1), (0, 4, 1), (-3, 0, 1)]:
            code, out, err = self.ask(ticket(state, envelope({"a": 1}, ret_code, "x")), "--json")
            self.assertEqual((code, err), (exit_code, ""))
            reply = json.loads(out)
            self.assertEqual(reply["status"]["status"], state)
            self.assertEqual((reply["envelope"]["ret_code"], reply["value"]), (ret_code, {"a": 1}))
            self.assertIs(reply["ok"], exit_code == 0)
        self.assertEqual(self.ask(ticket(-3), "--json")[0], 1)
        beside = {"error_type": 1, "timestamp": "2024-02-29T07:08:09.010Z", "code": "DE03142", "text": "Less"}
        code, out, _ = self.ask(ticket(0, {**envelope(0), "errors": [beside]}), "--json")
        reply = json.loads(out)
        self.assertEqual((code, reply["ok"], reply["code"], reply["text"], reply["envelope"]["ret_code"]),
                         (1, False, "DE03142", "Less", 0))

    def test_unknown_ticket(self):
        for options in [(), ("--wait",), ("--json",)]:
            code, out, err = self.ask(envelope(0, 1, "no such ticket"), *options)
            self.assertEqual((code, err),
                             (1, "Failed! Xml-rpc command invalid for Driver.\n"
                                 "hint: the machine may have poured all the same; what it poured last is told by "
                                 "quvctl call GET_DISPENSED_FORMULA 1 1\n"))
            if "--json" in options:
                self.assertEqual(json.loads(out)["envelope"]["ret_code"], 1)
            else:
                self.assertEqual(out, "")

    def waiting(self, driver, *options):
        return start("ticket", "T-1", "--wait", "--interval", "0.01", "--port", str(driver.port), *options)

    def lines(self, process, count):
        watchdog = threading.Timer(30, process.kill)
        watchdog.start()
        lines = [process.stdout.readline() for _ in range(count)]
        watchdog.cancel()
        return "".join(lines)

    def test_waiting_tells_changes(self):
        with Driver(ticket(2)) as driver, self.waiting(driver) as process:
            self.assertEqual(self.lines(process, 1), "Queued...\n")
            driver.reply = ticket(1, percentage=1, time_left=61000)
            self.assertEqual(self.lines(process, 1), "1 %  About 1 minutes and 2 seconds remaining...\n")
            driver.reply = ticket(1, percentage=10, time_left=50000)  # too little to be told
            asked = len(driver.requests)
            while len(driver.requests) < asked + 5:
                self.assertIsNone(process.poll())
            driver.reply = ticket(1, percentage=11, time_left=500)
            self.assertEqual(self.lines(process, 1), "11 %  About 1 seconds remaining...\n")
            driver.reply = ticket(0, envelope(5, info="done"))
            out, err = process.communicate(timeout=30)
            self.assertEqual((process.returncode, out, err), (0, "100 %  Done successfully!\ndone\n5\n", ""))

    def test_waiting_for_json_is_silent(self):
        with Driver(ticket(1)) as driver, self.waiting(driver, "--json") as process:
            while not driver.requests:
                self.assertIsNone(process.poll())
            driver.reply = ticket(0, envelope(5))
            out, _ = process.communicate(timeout=30)
        self.assertEqual(json.loads(out)["value"], 5)

    def test_interrupt(self):
        with Driver(ticket(1)) as driver, self.waiting(driver) as process:
            self.assertEqual(self.lines(process, 1), "Executing...\n")
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=30)
            self.assertEqual((process.returncode, out, err), (
                130, "", f"the machine goes on; look again with: quvctl ticket T-1 --port {driver.port}\n"))

    def test_interrupt_for_json(self):
        with Driver(ticket(1)) as driver, self.waiting(driver, "--json") as process:
            while not driver.requests:
                self.assertIsNone(process.poll())
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=30)
        text = f"the machine goes on; look again with: quvctl ticket T-1 --port {driver.port}"
        self.assertEqual((process.returncode, json.loads(out), err), (
            130, {"ok": False, "code": "", "text": text, "function": "", "ticket": "T-1"}, text + "\n"))

    def test_a_hint_can_be_pasted(self):
        for ticket_id in ("T 1; echo $HOME", "it's \"1\" \\", "T\u202e-\n'1'\\\U000e0041"):
            with Driver(ticket(1)) as driver:
                with start("ticket", ticket_id, "--wait", "--interval", "0.01", "--port", str(driver.port)) as process:
                    self.assertEqual(self.lines(process, 1), "Executing...\n")
                    process.send_signal(signal.SIGINT)
                    _, err = process.communicate(timeout=30)
            hint = err.rstrip("\n").partition("look again with: ")[2]
            self.assertTrue(hint.isprintable(), hint)
            words = subprocess.run(["bash", "-c", f"printf '%s\\0' {hint}"], stdout=subprocess.PIPE, check=True,
                                   env={**os.environ, "LC_ALL": "C.UTF-8"}).stdout.decode("utf-8")
            self.assertEqual(words.split("\0")[:3], ["quvctl", "ticket", ticket_id])

    def test_a_ticket_like_an_option(self):
        for ticket_id in ("-h", "--wait", "-1"):
            with Driver(ticket(1)) as driver:
                with start("ticket", "--wait", "--port", str(driver.port), "--", ticket_id) as process:
                    self.assertEqual(self.lines(process, 1), "Executing...\n")
                    process.send_signal(signal.SIGINT)
                    _, err = process.communicate(timeout=30)
                hint = err.rstrip("\n").partition("look again with: quvctl ")[2]
                self.assertEqual(run(*hint.split()), (0, "Executing...\n", ""))
            self.assertEqual([words[:2] for words in driver.requests], [["GET_CMD_STATUS", ticket_id]] * 2)

    def test_driver_that_goes_away(self):
        driver = Driver(ticket(1))
        with self.waiting(driver) as process:
            self.assertEqual(self.lines(process, 1), "Executing...\n")
            driver.close()
            out, err = process.communicate(timeout=30)
        self.assertEqual((process.returncode, out), (1, ""))
        self.assertRegex(err, rf"^the machine goes on; look again with: quvctl ticket T-1 --port {driver.port}\n"
                              r"quvctl: .+\n$")

    def terminal(self, replies, **environment):
        """What a terminal gets while a driver gives these replies, one a question."""
        try:
            ours, theirs = pty.openpty()
        except OSError as error:
            self.skipTest(f"this machine has no terminal to give: {error}")
        fcntl.ioctl(theirs, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 40, 0, 0))
        with Driver(None) as driver:
            driver.take = lambda requests, params: replies.pop(0)
            subprocess.run([quvctl_process.PROGRAM, "ticket", "T-1", "--wait", "--interval", "0.01", "--port",
                            str(driver.port)],
                           stdout=theirs, env={**os.environ, "NO_COLOR": "1", **environment}, timeout=30, check=True)
        text = os.read(ours, 65536).decode("utf-8").replace("\r\n", "\n")
        os.close(ours)
        os.close(theirs)
        return text

    def test_line_that_is_drawn_again(self):
        def replies():
            return [ticket(2), ticket(1, percentage=4, time_left=1000), ticket(1, percentage=45, time_left=11500),
                    ticket(1, percentage=96, time_left=0, info="x"), ticket(0, envelope(5, info="done"))]

        self.assertEqual(self.terminal(replies(), TERM="xterm"),
                         "\r[..........] Queued...\033[K"
                         "\r[..........] 4 %  About 2 seconds remai\033[K"  # the terminal has 40 columns
                         "\r[#####.....] 45 %  About 12 seconds rem\033[K"
                         "\r[##########] 96 %\033[K"
                         "\r[##########] 100 %  Done successfully!\033[K\n"
                         "done\n5\n")
        self.assertNotIn("\r", self.terminal(replies(), TERM="dumb"))

    def test_wrong_usage(self):
        self.assertEqual(self.wrong("ticket"), "quvctl: ticket needs ID (see quvctl help)\n")
        self.assertEqual(self.wrong("ticket", "a", "b"), 'quvctl: unexpected "b" (see quvctl help)\n')
        self.assertEqual(self.wrong("ticket", "a", "--interval", "0.009"),
                         "quvctl: --interval takes a number from 0.01 to 86400 (see quvctl help)\n")


class Watch(CliTest):
    def line(self, process):
        watchdog = threading.Timer(30, process.kill)
        watchdog.start()
        line = process.stdout.readline().decode("utf-8")
        watchdog.cancel()
        self.assertRegex(line, r"^\d\d:\d\d:\d\d .*\n$")
        return line[9:-1]

    def test_changes(self):
        driver = Driver(envelope(status(tinting=True, emergency_pressed=True)))
        port = driver.port
        process = subprocess.Popen([quvctl_process.PROGRAM, "watch", "--interval", "0.02", "--port", str(port)],
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
        try:
            self.assertEqual([self.line(process) for _ in range(3)],
                             ["Machine status 1", "Emergency button pressed", "Tinting in progress"])
            driver.reply = envelope(status(tinting=True, stirring=True))
            self.assertEqual([self.line(process) for _ in range(2)],
                             ["Emergency button released", "Stirring in progress"])
            driver.reply = envelope(0, 2, "x")
            self.assertEqual(self.line(process), "No status: Failed! Serial answer invalid for Driver.")
            driver.reply = envelope(status(tinting=True, stirring=True, disp_status=2))
            self.assertEqual([self.line(process) for _ in range(2)],
                             ["The driver answers again", "Machine status 2"])
            driver.close()
            self.assertRegex(self.line(process), "^No status: ")
            driver = Driver(envelope(status(disp_status=2)), port)
            heard = self.line(process)
            while heard.startswith("No status: "):  # another failure while the driver was starting
                heard = self.line(process)
            self.assertEqual(heard, "The driver answers again")
            self.assertEqual([self.line(process) for _ in range(2)],
                             ["Tinting not in progress", "Stirring not in progress"])
        finally:
            process.kill()
            process.wait()
            process.stdout.close()
            driver.close()

    def test_count(self):
        with Driver(envelope(status())) as driver:
            out = self.done("watch", "--count", "3", "--interval", "0.01", "--port", str(driver.port))
            self.assertEqual(driver.requests.count(["GET_STATUS", 0]), 3)
        self.assertEqual(len(out.split("\n")), 2)
        self.assertEqual(self.wrong("watch", "--interval", "0.009"),
                         "quvctl: --interval takes a number from 0.01 to 86400 (see quvctl help)\n")

    def test_refused(self):
        errors = [{"error_type": 1, "timestamp": "2024-02-29T07:08:09.010Z", "code": "DE03104", "text": "No machine"}]
        with Driver(envelope(0, 5, "GET_STATUS : failed", errors)) as driver:
            code, out, err = run("watch", "--count", "2", "--interval", "0.01", "--port", str(driver.port))
        self.assertEqual((code, err), (1, ""))
        lines = [line[9:] for line in out.splitlines()]
        self.assertEqual(lines[0], "No status: DE03104: No machine")
        self.assertRegex(lines[1], "^hint: the driver was started without ")
        self.assertRegex(lines[2], "^Failed! ")
        self.assertEqual(len(lines), 3)  # told once

    def test_no_driver(self):
        with socket.socket() as closed:
            closed.bind(("127.0.0.1", 0))
            code, out, _ = run("watch", "--count", "2", "--interval", "0.01", "--port", str(closed.getsockname()[1]))
        self.assertEqual(code, 1)
        self.assertEqual(len(out.split("\n")), 2)  # the same failure is told once


if __name__ == "__main__":
    quvctl_process.PROGRAM = sys.argv.pop(1)
    unittest.main()
