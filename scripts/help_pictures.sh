#!/bin/sh
# Draws the pictures of the help pages with the program's own command-line renderer, so that they show
# exactly what the program draws. Run it from the checkout after a build, and commit the pictures:
#   ./scripts/help_pictures.sh [build/plotvik-render]
set -eu
render=${1:-build/plotvik-render}
out=help/img
mkdir -p "$out"
# 4200 twips are 280 pixels at 96 dpi: large enough to read the grid, small enough beside the text.
"$render" --batch - <<LIST
--family linear --a 2 --b -1 --size 4200 --quality 3 --out $out/linear_2x-1.png
--family linear --a -1 --b 3 --size 4200 --quality 3 --out $out/linear_-x+3.png
--family linear --a 0 --b 2 --size 4200 --quality 3 --out $out/linear_const2.png
--family quadratic --a 1 --b -4 --c 3 --size 4200 --quality 3 --out $out/quadratic_x2-4x+3.png
--family quadratic --a -1 --b 2 --c 3 --size 4200 --quality 3 --out $out/quadratic_-x2+2x+3.png
--family quadratic --a 1 --b -4 --c 3 --min 0 --max 3 --size 4200 --quality 3 --out $out/quadratic_domain.png
--family power --a 3 --size 4200 --quality 3 --out $out/power_3.png
--family power --a 2 --size 4200 --quality 3 --out $out/power_2.png
--family power --a -1 --size 4200 --quality 3 --out $out/power_-1.png
--family power --a -2 --size 4200 --quality 3 --out $out/power_-2.png
--family exponential --a 2 --size 4200 --quality 3 --out $out/exponential_2.png
--family exponential --a 0,5 --size 4200 --quality 3 --out $out/exponential_0.5.png
--family logarithmic --a 2 --size 4200 --quality 3 --out $out/logarithmic_2.png
--family logarithmic --a 0,5 --size 4200 --quality 3 --out $out/logarithmic_0.5.png
--family root --a 2 --size 4200 --quality 3 --out $out/root_2.png
--family root --a 3 --size 4200 --quality 3 --out $out/root_3.png
--family linear-fractional --a 1 --b 0 --c 1 --d -2 --asymptotes --size 4200 --quality 3 --out $out/fractional_x_x-2.png
--family linear-fractional --a 2 --b 1 --c 1 --d 1 --asymptotes --size 4200 --quality 3 --out $out/fractional_2x+1_x+1.png
LIST
