-- Loans with what has been repaid and what is still open. The total is a sum over the
-- one loan's repayments, worked out for each row asked for, so a filter on the loan's
-- own columns (its owner, its id) reads only those loans. completed_at is the loan's
-- own column: the backend sets it when the repayments reach the principal and clears
-- it when they fall below again.
CREATE VIEW loan_with_total AS
SELECT
  l.id, l.created_at, l.user_id, l.wallet_id, l.title, l.counterparty_name, l.direction,
  l.principal_amount, l.start_date, l.due_date, l.currency_code, l.currency_symbol,
  l.total_repaid,
  COALESCE(l.principal_amount, 0) - l.total_repaid AS remaining_principal,
  CASE WHEN COALESCE(l.completed, 0) OR (COALESCE(l.principal_amount, 0) > 0 AND l.total_repaid >= l.principal_amount)
       THEN 1 ELSE 0 END AS completed,
  l.completed_at,
  (SELECT w.name FROM wallet w WHERE w.id = l.wallet_id) AS wallet_name
FROM (SELECT loan.*, COALESCE((SELECT sum(i.amount) FROM input i WHERE i.loan_id = loan.id), 0) AS total_repaid
      FROM loan) l;
