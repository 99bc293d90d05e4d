"""A fresh calculator for every test, with the pointer parked away from it first."""
import unittest

import xsession


class CalculatorTest(unittest.TestCase):
    ARGS = ()  # the calculator's command line

    def setUp(self):
        self.x = xsession.session()
        # The top-left corner of the screen lies outside the centred window: nothing hovers.
        self.x.move(0, 0)
        self.calc = xsession.Vitrino(self.x, xsession.binary(), self.ARGS)
        self.addCleanup(self.calc.end)
