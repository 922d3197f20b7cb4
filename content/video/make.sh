#!/bin/bash
# Builds the three video lessons 1.wmv, 2.wmv and 3.wmv in this folder, from scratch, out of
# the flat drawings (src/*.svg) and the scene descriptions (src/lesson1.txt ... lesson3.txt).
#
# Needs (Debian 12): ffmpeg, espeak-ng, imagemagick, librsvg2-bin, fonts-liberation2
# (fonts-dejavu-core is used when Liberation Sans is missing).
# LESSONS="2" ./make.sh rebuilds only the lessons named (default: 1 2 3).
#
# Scene description lines (one command a line, '#' starts a comment):
#   flip NEW FROM                  NEW picture = FROM mirrored left to right
#   rot NEW FROM ANGLE PX PY       NEW picture = FROM turned clockwise by ANGLE degrees about (PX,PY)
#   scene                          starts a new scene
#   bg NAME                        the scene's background picture (640x360)
#   put NAME X Y [WHEN]            lays picture NAME over the scene at X,Y; X, Y and WHEN are ffmpeg
#                                  expressions of t (seconds since the scene began), no spaces inside;
#                                  WHEN (default: always) says when the picture shows
#   title TEXT / sub TEXT          a large / a smaller centred line of the title card
#   say CAPTION [|| SPOKEN]        a caption (lines split by " / ") read aloud; SPOKEN, when given, is
#                                  read instead of the caption text (an empty CAPTION shows no bar)
#   hold SECONDS                   keeps the scene (and its last caption) on screen a little longer
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$here/src
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$font" ] || { echo "make.sh: no Liberation Sans or DejaVu Sans font" >&2; exit 1; }

W=640 H=360 FPS=25
RATE=44100
SPF=$((RATE / FPS))            # audio samples in one video frame
CAP_SIZE=26 CAP_LINE=32 CAP_BAR=80 CAP_MAXW=616 CAP_MAXLINES=2
TITLE_SIZE=40 SUB_SIZE=28
VOICE=ru SPEED=130             # espeak-ng default speed is 175 words a minute
LEAD_MS=250 TAIL_MS=550        # silence before and after each spoken caption
MAX_BYTES=6000000 MIN_SECS=45 MAX_SECS=120
AUDIO_KBPS=64

die() { echo "make.sh: $*" >&2; exit 1; }
trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; s=${s%"${s##*[![:space:]]}"}; printf '%s' "$s"; }
samples() { ffprobe -v error -select_streams a:0 -show_entries stream=duration_ts -of csv=p=0 "$1"; }
text_width() { convert -font "$font" -pointsize "$1" label:"$2" -format %w info:; }

img=$work/img
mkdir -p "$img"
for f in "$src"/*.svg; do
  rsvg-convert "$f" -o "$img/$(basename "${f%.svg}").png"
done

# frames -> seconds ("12.48"), exact for whole frames
secs_of() { printf '%d.%02d' $(($1 / FPS)) $(($1 % FPS * 100 / FPS)); }

# In put expressions, @1 ... @9 stand for the moment the scene's 1st ... 9th caption begins and
# @E for the scene's end, so motion can follow the narration.
marks() {
  local s=$1 k c
  for k in 9 8 7 6 5 4 3 2 1; do
    [[ $s == *"@$k"* ]] || continue
    [ $k -le ${#caps[@]} ] || die "$desc: scene $scene_no has no caption $k for @$k"
    c=${caps[$((k - 1))]}
    s=${s//@$k/$(secs_of "${c%%|*}")}
  done
  printf '%s' "${s//@E/$(secs_of "$frames")}"
}

# --- one scene: collected by the parser, written out by flush_scene ---------------------------
scene_reset() {
  bg='' puts=() titles=() caps=() frames=0
}

flush_scene() {
  [ -n "$bg" ] || die "$desc: scene $scene_no has no bg"
  [ "$frames" -gt 0 ] || die "$desc: scene $scene_no has no say or hold"
  local base=$dir/s$scene_no inputs=(-loop 1 -framerate "$FPS" -i "$img/$bg.png")
  local graph='' last='0:v' k=1 p name x y when
  for p in "${puts[@]}"; do
    p=$(marks "$p")
    read -r name x y when <<<"$p"
    [ -f "$img/$name.png" ] || die "$desc: no picture $name"
    inputs+=(-loop 1 -framerate "$FPS" -i "$img/$name.png")
    graph+="[$last][$k:v]overlay=x='$x':y='$y':enable='${when:-1}':eof_action=repeat[v$k];"
    last=v$k k=$((k + 1))
  done
  graph+="[$last]format=yuv420p"
  # title card lines, centred as a block
  local n=${#titles[@]} i=0 tot=0 size txt yy tf
  for p in "${titles[@]}"; do size=${p%%|*}; tot=$((tot + size * 14 / 10)); done
  yy=$(((H - tot) / 2 - 30))
  for p in "${titles[@]}"; do
    size=${p%%|*} txt=${p#*|}
    [ "$(text_width "$size" "$txt")" -le $((W - 30)) ] || die "$desc: title too wide: $txt"
    tf=$base.title$i.txt
    printf '%s' "$txt" >"$tf"
    graph+=",drawtext=fontfile='$font':textfile='$tf':expansion=none:fontsize=$size:fontcolor=white"
    graph+=":borderw=3:bordercolor=0x17305c:x=(w-text_w)/2:y=$yy"
    yy=$((yy + size * 14 / 10)) i=$((i + 1))
  done
  # captions in a dark bar at the bottom, each shown for exactly its spoken stretch
  local c from to cap lines line top
  for c in "${caps[@]}"; do
    from=${c%%|*} c=${c#*|} to=${c%%|*} cap=${c#*|}
    [ -n "$cap" ] || continue
    lines=()
    while [ -n "$cap" ]; do
      case $cap in
        *' / '*) lines+=("$(trim "${cap%% / *}")") cap=${cap#* / } ;;
        *) lines+=("$(trim "$cap")") cap='' ;;
      esac
    done
    [ ${#lines[@]} -le $CAP_MAXLINES ] || die "$desc: caption has more than $CAP_MAXLINES lines: ${lines[*]}"
    graph+=",drawbox=x=0:y=$((H - CAP_BAR)):w=$W:h=$CAP_BAR:color=0x10203a@0.82:t=fill"
    graph+=":enable='gte(n,$from)*lt(n,$to)'"
    top=$((H - CAP_BAR + (CAP_BAR - ${#lines[@]} * CAP_LINE) / 2 + 3))
    for line in "${lines[@]}"; do
      [ "$(text_width "$CAP_SIZE" "$line")" -le $CAP_MAXW ] || die "$desc: caption line too wide: $line"
      tf=$base.cap$i.txt
      printf '%s' "$line" >"$tf"
      graph+=",drawtext=fontfile='$font':textfile='$tf':expansion=none:fontsize=$CAP_SIZE"
      graph+=":fontcolor=white:borderw=1:bordercolor=black:x=(w-text_w)/2:y=$top"
      graph+=":enable='gte(n,$from)*lt(n,$to)'"
      top=$((top + CAP_LINE)) i=$((i + 1))
    done
  done
  graph+="[out]"
  printf '%s\n' "$graph" >"$base.graph"
  ffmpeg -nostdin -v error -y "${inputs[@]}" -filter_complex_script "$base.graph" -map '[out]' \
    -frames:v "$frames" -c:v ffv1 "$base.mkv"
  echo "file '$base.mkv'" >>"$dir/video.txt"
  echo "  scene $scene_no: from $(secs_of "$total") s, $(secs_of "$frames") s long"
  total=$((total + frames))
}

# say: speak the text, pad the sound to whole frames and show the caption for that stretch
add_say() {
  local rest=$1 cap spoken raw out sr ns need n
  if [[ $rest == *'||'* ]]; then
    cap=$(trim "${rest%%||*}") spoken=$(trim "${rest#*||}")
  else
    cap=$(trim "$rest") spoken=${cap//' / '/ }
  fi
  [ -n "$spoken" ] || die "$desc: say with nothing to speak"
  seg=$((seg + 1))
  raw=$dir/a$seg.raw.wav out=$dir/a$seg.wav
  espeak-ng -v "$VOICE" -s "$SPEED" -w "$raw" "$spoken"
  sr=$(ffprobe -v error -select_streams a:0 -show_entries stream=sample_rate -of csv=p=0 "$raw")
  ns=$(samples "$raw")
  need=$(((LEAD_MS + TAIL_MS) * RATE / 1000 + ns * RATE / sr))
  n=$(((need + SPF - 1) / SPF))
  ffmpeg -nostdin -v error -y -i "$raw" \
    -af "aresample=$RATE,adelay=$LEAD_MS:all=1,apad=whole_len=$((n * SPF)),atrim=end_sample=$((n * SPF))" \
    -ac 1 -ar "$RATE" -c:a pcm_s16le "$out"
  [ "$(samples "$out")" -eq $((n * SPF)) ] || die "$desc: sound of '$spoken' is not $((n * SPF)) samples"
  echo "file '$out'" >>"$dir/audio.txt"
  caps+=("$frames|$((frames + n))|$cap")
  frames=$((frames + n))
}

add_hold() {
  local secs=$1 n out last
  [[ $secs =~ ^[0-9]+(\.[0-9])?$ ]] || die "$desc: hold needs seconds like 1 or 1.5: $secs"
  n=$(( ${secs%.*} * FPS ))
  [[ $secs == *.* ]] && n=$((n + ${secs#*.} * FPS / 10))
  seg=$((seg + 1))
  out=$dir/a$seg.wav
  ffmpeg -nostdin -v error -y -f lavfi -i "anullsrc=r=$RATE:cl=mono" -af "atrim=end_sample=$((n * SPF))" \
    -c:a pcm_s16le "$out"
  echo "file '$out'" >>"$dir/audio.txt"
  if [ ${#caps[@]} -gt 0 ]; then       # the last caption stays up through the pause
    last=${caps[-1]}
    caps[-1]="${last%%|*}|$((frames + n))|${last#*|*|}"
  fi
  frames=$((frames + n))
}

build_lesson() {
  local n=$1 line cmd rest name from angle px py
  desc=$src/lesson$n.txt dir=$work/l$n scene_no=0 seg=0 total=0
  [ -f "$desc" ] || die "no $desc"
  mkdir -p "$dir"
  : >"$dir/video.txt"
  : >"$dir/audio.txt"
  scene_reset
  while IFS= read -r line || [ -n "$line" ]; do
    line=$(trim "${line%$'\r'}")
    case $line in '' | '#'*) continue ;; esac
    read -r cmd rest <<<"$line"
    case $cmd in
      flip)
        read -r name from <<<"$rest"
        convert "$img/$from.png" -flop "$img/$name.png" ;;
      rot)
        read -r name from angle px py <<<"$rest"
        convert "$img/$from.png" -background none -virtual-pixel transparent \
          -distort SRT "$px,$py $angle" "$img/$name.png" ;;
      scene)
        [ "$scene_no" -gt 0 ] && flush_scene
        scene_no=$((scene_no + 1))
        scene_reset ;;
      bg) bg=$rest ;;
      put) puts+=("$rest") ;;
      title) titles+=("$TITLE_SIZE|$rest") ;;
      sub) titles+=("$SUB_SIZE|$rest") ;;
      say) add_say "$rest" ;;
      hold) add_hold "$rest" ;;
      *) die "$desc: unknown line: $line" ;;
    esac
  done <"$desc"
  [ "$scene_no" -gt 0 ] || die "$desc: no scenes"
  flush_scene

  local secs=$((total / FPS)) vk bytes tmp=$here/.$n.wmv.part
  [ $secs -ge $MIN_SECS ] && [ $secs -le $MAX_SECS ] || die "lesson $n lasts $secs s, not $MIN_SECS-$MAX_SECS s"
  # video bit rate from the size budget (with a margin for the container), at most 900 kbit/s
  vk=$((MAX_BYTES * 8 * 85 / 100 / 1000 / secs - AUDIO_KBPS))
  [ $vk -le 900 ] || vk=900
  while :; do
    ffmpeg -nostdin -v error -y -f concat -safe 0 -i "$dir/video.txt" -f concat -safe 0 -i "$dir/audio.txt" \
      -map 0:v:0 -map 1:a:0 -c:v wmv2 -b:v "${vk}k" -maxrate "$((vk * 3 / 2))k" -bufsize "$((vk * 2))k" \
      -g 50 -pix_fmt yuv420p -r "$FPS" -c:a wmav2 -b:a "${AUDIO_KBPS}k" -ar "$RATE" -ac 1 -f asf "$tmp"
    bytes=$(stat -c %s "$tmp")
    [ "$bytes" -le $MAX_BYTES ] && break
    [ $vk -gt 150 ] || die "lesson $n: $bytes bytes even at ${vk}k"
    vk=$((vk * 8 / 10))
  done
  mv -f "$tmp" "$here/$n.wmv"
  echo "$n.wmv: $secs s, video ${vk} kbit/s, $bytes bytes"
}

for lesson in ${LESSONS:-1 2 3}; do
  build_lesson "$lesson"
done
