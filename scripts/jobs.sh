#!/usr/bin/env bash
# Sourced by the scripts: the parallelism of builds, tests and checks.
# ZUV_JOBS (a whole number of 1 or more) sets it on a shared machine; by
# default every core is used.
zuv_jobs() {
  local jobs=${ZUV_JOBS:-}
  if [ -z "$jobs" ]; then
    nproc
  elif [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$jobs"
  else
    echo "ZUV_JOBS=$jobs: the number of parallel jobs must be a whole number of 1 or more" >&2
    return 2
  fi
}
