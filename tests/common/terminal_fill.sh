#!/bin/sh
# The shell of the Wayland terminal behind the calculator: it fills the terminal with one
# colour that nothing on the face has, so that a screenshot tells the terminal from the window.
printf '\033[?25l\033[45m\033[2J\033[H'
i=0
while [ $i -lt 80 ]; do
    printf '%200s\n' ''
    i=$((i + 1))
done
exec sleep 100000
