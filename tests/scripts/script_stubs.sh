# Stand-ins for the tools the scripts call, for the tests of the scripts
# (sourced): `script_stubs DIR LOG` writes into DIR a cmake, ctest and
# clang-format that record what they are asked in LOG; an xargs that records
# itself and reads its input away (the format check's batches are seen
# through the clang-format stand-in only as separate runs); a package query
# that finds every package installed; and the locales, there already, none
# generated for real.
script_stubs() {
  local dir=$1 log=$2 tool
  mkdir -p "$dir"
  for tool in cmake ctest clang-format; do
    cat >"$dir/$tool" <<STUB
#!/usr/bin/env bash
echo "$tool \$*" >>"$log"
STUB
  done
  cat >"$dir/xargs" <<STUB
#!/usr/bin/env bash
echo "xargs \$*" >>"$log"
cat >/dev/null
STUB
  cat >"$dir/dpkg-query" <<'STUB'
#!/usr/bin/env bash
printf 'install ok installed'
STUB
  printf '#!/usr/bin/env bash\nprintf "de_DE.utf8\\nfr_FR.utf8\\nja_JP.utf8\\n"\n' >"$dir/locale"
  printf '#!/usr/bin/env bash\n' >"$dir/localedef"
  chmod +x "$dir"/*
}
