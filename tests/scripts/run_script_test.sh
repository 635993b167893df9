#!/usr/bin/env bash
# scripts/run.sh builds what the main job needs and nothing more: run with
# stand-ins for cmake, the package query and zuv-calc that record what they
# are asked, it must build the targets zuv-calc and zuv_resources only, show
# the build's progress, and run zuv-calc on the quay-wall sample.
set -euo pipefail
root=${1:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/stubs" "$tmp/build/bin" "$tmp/out"
log=$tmp/log
cat >"$tmp/stubs/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >>"$log"
case " \$* " in *" --build "*) echo "[ 50%] Building CXX object stand-in" ;; esac
STUB
cat >"$tmp/stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
printf 'install ok installed'
STUB
cat >"$tmp/build/bin/zuv-calc" <<STUB
#!/usr/bin/env bash
echo "zuv-calc \$*" >>"$log"
STUB
chmod +x "$tmp/stubs/"* "$tmp/build/bin/zuv-calc"

out=$(cd "$root" && PATH="$tmp/stubs:$PATH" ZUV_BUILD_DIR="$tmp/build" ZUV_OUT="$tmp/out" \
    scripts/run.sh 2>&1)
fail() { echo "FAIL: $*"; echo "--- log"; cat "$log"; echo "--- output"; echo "$out"; exit 1; }

builds=$(grep -c -- "--build" "$log" || true)
[ "$builds" = 1 ] || fail "expected one build, got $builds"
build=$(grep -- "--build" "$log")
for t in zuv-calc zuv_resources; do
    echo "$build" | grep -q -- "--target.* $t\b\|--target $t\b" || fail "target $t not built: $build"
done
targets=$(echo "$build" | sed 's/.*--target//; s/ -j.*//')
[ "$(echo $targets | wc -w)" = 2 ] || fail "builds more than the main job: $build"
echo "$out" | grep -q "\[ 50%\]" || fail "the build's progress is not shown"
grep -q "^zuv-calc .*--out $tmp/out .*samples/quay_wall.zuv" "$log" || fail "zuv-calc did not run on the sample"
echo "ok"
