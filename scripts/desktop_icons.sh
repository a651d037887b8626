#!/bin/sh
# Renders the program's icon into the PNG sizes of the hicolor theme that `cmake --install` installs
# beside the SVG. Run it from the checkout after changing resources/icons/plotvik.svg, and commit the
# pictures. Needs rsvg-convert (Debian: librsvg2-bin).
set -eu
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" resources/icons/plotvik.svg \
        --output "resources/desktop/plotvik-$size.png"
done
