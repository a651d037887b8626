#!/bin/sh
# Times plotvik-render --batch against gnuplot making the same 39 PNG graphs (the seven families,
# qualities 1-3, 467 x 467 pixels) in one process each, in interleaved rounds; prints the medians,
# the median of the per-round ratios and the sizes of the pictures.
#   scripts/batch_vs_gnuplot.sh [BUILD_DIR] [ROUNDS] [TERMINAL]   (TERMINAL: pngcairo or png)
set -eu
build=${1:-build}
rounds=${2:-9}
terminal=${3:-pngcairo}
render="$build/plotvik-render"
[ -x "$render" ] || { echo "no $render" >&2; exit 2; }
command -v gnuplot >/dev/null || { echo "gnuplot is missing (apt-get install gnuplot-nox)" >&2; exit 2; }

work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT; echo "work: $work" >&2
mkdir "$work/plotvik" "$work/gnuplot"

# One row per graph: family, plotvik's parameters, gnuplot's expression. Decimal commas are the
# renderer's input form; gnuplot gets the same numbers with a full stop.
cat >"$work/graphs" <<'LIST'
linear|--a 3 --b -1|3*x-1
quadratic|--a 1 --b 0 --c 2|x**2+2
power|--a -2|x**(-2)
exponential|--a 0,5|0.5**x
logarithmic|--a 2|log(x)/log(2)
root|--a 4|x**(1.0/4)
linear-fractional|--a 3 --b -2 --c -1 --d 1 --asymptotes|(3*x-2)/(-x+1)
linear|--a 1 --b 3|x+3
quadratic|--a 3 --b 5 --c -1|3*x**2+5*x-1
power|--a 3|x**3
exponential|--a 2|2**x
logarithmic|--a 0,5|log(x)/log(0.5)
root|--a 2|x**(1.0/2)
linear-fractional|--a 2 --b 5 --c 2 --d -4 --asymptotes|(2*x+5)/(2*x-4)
linear|--a -2 --b 4|-2*x+4
quadratic|--a 1 --b 1 --c 2|x**2+x+2
power|--a 4|x**4
exponential|--a 3|3**x
logarithmic|--a 3|log(x)/log(3)
root|--a 3|sgn(x)*abs(x)**(1.0/3)
linear-fractional|--a 2 --b 4 --c 1 --d 1 --asymptotes|(2*x+4)/(x+1)
linear|--a 1 --b 0|x
quadratic|--a -2 --b 2 --c 2|-2*x**2+2*x+2
power|--a -1|x**(-1)
exponential|--a 0,25|0.25**x
logarithmic|--a 10|log10(x)
root|--a 5|sgn(x)*abs(x)**(1.0/5)
linear-fractional|--a -2 --b -1 --c 1 --d 2 --asymptotes|(-2*x-1)/(x+2)
linear|--a 3 --b -2|3*x-2
quadratic|--a 3 --b 4 --c 1|3*x**2+4*x+1
power|--a -3|x**(-3)
exponential|--a 1,5|1.5**x
logarithmic|--a 0,25|log(x)/log(0.25)
root|--a 6|x**(1.0/6)
linear-fractional|--a 1 --b 5 --c 2 --d -2 --asymptotes|(x+5)/(2*x-2)
linear|--a -1 --b -3|-x-3
quadratic|--a 2 --b 2 --c -1|2*x**2+2*x-1
power|--a 5|x**5
exponential|--a 4|4**x
LIST

# Qualities 1, 2, 3 in turn; every family at every quality.
{
    printf 'set terminal %s size 467,467\nset grid\nset xrange [-10:10]\nset yrange [-10:10]\n' "$terminal"
    printf 'set samples 1000\nunset key\n'
} >"$work/plots.gp"
n=0
while IFS='|' read -r family params expression; do
    quality=$((n % 3 + 1))
    name=$(printf 'p%02d.png' "$n")
    echo "--family $family $params --quality $quality --out $work/plotvik/$name" >>"$work/jobs"
    printf "set output '%s'\nplot %s lc rgb 'red'\n" "$work/gnuplot/$name" "$expression" >>"$work/plots.gp"
    n=$((n + 1))
done <"$work/graphs"

seconds() { # runs "$@" and prints its wall time in seconds
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

# A warm-up of each, so neither pays for a cold file cache.
"$render" --batch "$work/jobs" >/dev/null 2>&1 || true
gnuplot "$work/plots.gp" >/dev/null 2>&1

: >"$work/times"
round=1
while [ "$round" -le "$rounds" ]; do
    if [ $((round % 2)) -eq 1 ]; then
        b=$(seconds "$render" --batch "$work/jobs")
        g=$(seconds gnuplot "$work/plots.gp")
    else
        g=$(seconds gnuplot "$work/plots.gp")
        b=$(seconds "$render" --batch "$work/jobs")
    fi
    echo "$b $g" >>"$work/times"
    round=$((round + 1))
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
batch=$(cut -d' ' -f1 "$work/times" | median)
gnu=$(cut -d' ' -f2 "$work/times" | median)
ratio=$(awk '{ print $1 / $2 }' "$work/times" | median)
made=$(ls "$work/plotvik" | wc -l)
printf 'rounds %s, gnuplot terminal %s\n' "$rounds" "$terminal"
printf 'plotvik-render --batch: median %.3f s (%s pictures, %s bytes)\n' "$batch" "$made" "$(cat "$work"/plotvik/* | wc -c)"
printf 'gnuplot:                median %.3f s (%s pictures, %s bytes)\n' "$gnu" "$(ls "$work/gnuplot" | wc -l)" "$(cat "$work"/gnuplot/* | wc -c)"
printf 'ratio (median of per-round ratios): %.2f\n' "$ratio"
