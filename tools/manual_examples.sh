# Sourced by the manual's picture script and its test: the example programs of
# the manual, one file each.
#   manual_examples PAGE FOLDER
# writes FOLDER/NN.txt (UTF-8) for every <pre class="example"> of PAGE, and
# FOLDER/NN.picture holding the picture's name for examples with data-picture,
# and FOLDER/NN.whole for those whose picture is the whole screen
# (data-whole-screen: where the words are placed on the screen is the point).
manual_examples() {
    awk -v out="$2" '
        function unescape(s) {
            gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&amp;/, "\\&", s)
            return s
        }
        /<pre class="example"/ {
            n++
            file = sprintf("%s/%02d.txt", out, n)
            printf "" > file
            if (match($0, /data-picture="[^"]*"/)) {
                print substr($0, RSTART + 14, RLENGTH - 15) > sprintf("%s/%02d.picture", out, n)
            }
            if (index($0, "data-whole-screen")) printf "" > sprintf("%s/%02d.whole", out, n)
            inside = 1
            next
        }
        inside {
            line = $0
            if (index(line, "</pre>")) { sub(/<\/pre>.*/, "", line); inside = 0 }
            print unescape(line) >> file
        }
    ' "$1"
}

# Runs every example that has a picture and writes the pictures into OUT.
#   make_manual_pictures ZIGLET_RUN MANUAL_PICTURE PAGE CONTENT OUT
make_manual_pictures() {
    local runner=$1 cutter=$2 page=$3 content=$4 out=$5 work example
    work=$(mktemp -d)
    cp -r "$content"/. "$work"/
    mkdir -p "$work/examples" "$out"
    manual_examples "$page" "$work/examples"
    : >"$work/empty.txt"
    "$runner" --folder "$work" --png "$work/empty.png" "$work/empty.txt" >/dev/null
    for example in "$work"/examples/*.picture; do
        [ -e "$example" ] || continue
        "$runner" --folder "$work" --png "$work/screen.png" "${example%.picture}.txt" >/dev/null
        local whole=()
        [ -e "${example%.picture}.whole" ] && whole=(--whole)
        "$cutter" "${whole[@]}" "$work/screen.png" "$work/empty.png" "$out/$(cat "$example").png"
    done
    rm -rf "$work"
}
