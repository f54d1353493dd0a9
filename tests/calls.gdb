# Logs each call of Фибоначчи and each write, as the x86-64 program makes them.
set breakpoint pending on
dprintf -qualified write,"event: write\n"

break *'_Z18Фибоначчиl'
commands
  silent
  printf "event: call %ld\n", $rdi
  # To stop at every call for 40 would take days, so a large one ends at once.
  if $rdi > $largest_followed
    set $rdi = 0
  end
  continue
end

run >/dev/null
